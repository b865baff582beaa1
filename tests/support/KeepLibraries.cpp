/// The GL driver keeps memory for as long as it is loaded, and SDL unloads it with each window. Were it really
/// unloaded, the leak checker would find that memory lost, with no library left to put it down to.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
