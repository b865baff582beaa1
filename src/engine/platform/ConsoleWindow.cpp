/*
 * Builds the debug console with Dear ImGui and draws it each time the renderer reports a drawn
 * frame. One `Ui` per run holds everything: it gathers log lines as they are written, and `Step`
 * leaves it a mark when a finger comes down. Each draw then fits style and font to the screen,
 * feeds in the input, lays out either the opener or the full window, and finally turns the
 * library's draw lists into triangles. Opening and closing go through `DebugConsole`, which holds
 * that state.
 */
#include "engine/platform/ConsoleWindow.h"

#include <imgui/imgui.h>
#include <imgui/imgui_stdlib.h>

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Screen.h"

namespace Engine::ConsoleWindow {
namespace {

/// The log keeps this many lines, the newest last.
constexpr size_t kLogLines = 400;
/// Sizes are made for a screen this many pixels wide, and grow with it.
constexpr float kDesignWidth = 360;
// At the design width. A screen 1080 pixels wide has scale 3 and gets a font of 45 pixels.
constexpr float kFontPixels = 15;
constexpr float kButtonAlpha = 0.75f;
/// The opener keeps to the right edge at this share of the height, clear of the corners where screens keep their
/// buttons: a touch on it also reaches what lies below.
constexpr float kOpenerHeight = 0.6f;

struct LogLine {
    LogLevel level;
    std::string text;
};

/// One run's console: the interface library's state, the font and the buffers, and the log so far.
class Ui {
public:
    Ui() {
        IMGUI_CHECKVERSION();
        m_Context = ImGui::CreateContext();
        ImGui::SetCurrentContext(m_Context);
        ImGuiIO& io = ImGui::GetIO();
        // With no file names the library writes neither its settings nor its log to disk.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        // A promise that `Submit` adds each command's vertex offset. It lets one draw list hold
        // more vertices than 16-bit indices can reach.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        // The library looks up its keys in `KeysDown` through this map, so `ReadInput` must set
        // these same slots.
        io.KeyMap[ImGuiKey_Backspace] = kBackspace;
        io.KeyMap[ImGuiKey_Enter] = kEnter;
        // The handler holds `this`, so the object has to stay where it was built; the deleted
        // copies see to that.
        Log::OnLine().Add([this](LogLevel level, std::string_view text) { AddLine(level, text); });
    }

    ~Ui() { ImGui::DestroyContext(m_Context); }
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    // Only ever raises the mark. `ReadInput` lowers it once the press has been handed on, which
    // can take more than one drawn frame.
    void Latch() { m_PendingPress |= Input::PointerDown(); }

    void Draw() {
        if (!Window::Current()) return;
        // The library works on one global current context, and the calls below rely on it.
        ImGui::SetCurrentContext(m_Context);
        const Vec2i size = Screen::Size();
        Prepare(size);
        // Has to come before `NewFrame`, which takes the size, time, pointer and keys from the
        // values set here.
        ReadInput(size);
        ImGui::NewFrame();
        if (DebugConsole::IsOpen()) {
            DrawWindow(size);
        } else {
            DrawOpener(size);
        }
        ImGui::Render();
        // Asked anew, since the window's button may have closed the console during this very
        // frame.
        Input::SetTextEntry(DebugConsole::IsOpen() && ImGui::GetIO().WantTextInput);
        Submit(*ImGui::GetDrawData(), size);
    }

private:
    static constexpr int kBackspace = 1;
    static constexpr int kEnter = 2;

    // Must match the attributes of `m_Geometry`: four floats and four colour bytes make a stride
    // of 20 bytes.
    struct Vertex {
        float x, y, u, v;
        std::uint32_t color;
    };

    void AddLine(LogLevel level, std::string_view text) {
        m_Log.push_back({level, std::string(text)});
        // The 401st line pushes out the oldest.
        if (m_Log.size() > kLogLines) m_Log.pop_front();
        m_LogGrew = true;
    }

    /// Fits the sizes and the font to the screen, once for each width.
    void Prepare(Vec2i size) {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
        // A change of height alone needs no more than the new display size. Only the latest width
        // is remembered, so going back to an earlier one prepares everything again.
        if (m_Font && m_PreparedWidth == size.x) return;
        m_PreparedWidth = size.x;
        const float scale = static_cast<float>(size.x) / kDesignWidth;

        ImGuiStyle& style = ImGui::GetStyle();
        // Starts from a fresh style, because scaling multiplies whatever is there: scale 3
        // followed by scale 2 would otherwise give 6.
        style = ImGuiStyle();
        ImGui::StyleColorsDark(&style);
        style.ScaleAllSizes(scale);
        style.ScrollbarSize *= 2;
        style.GrabMinSize *= 2;
        style.WindowRounding = 0;

        io.Fonts->Clear();
        ImFontConfig font;
        // Whole pixels only: a width of 1000 gives 15 * 2.78 = 41.7, rounded to 42.
        font.SizePixels = std::round(kFontPixels * scale);
        io.Fonts->AddFontDefault(&font);
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Builds the glyph image. The pixels belong to the font atlas, so they are not freed here.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        m_Font = std::make_unique<Texture>(Vec2i(width, height), Texture::Format::Rgba);
        m_Font->Write({0, 0}, {width, height}, pixels);
        // The library passes this pointer through to its draw commands, where `Submit` casts it
        // back to a `Texture`. It must be set again whenever `m_Font` is replaced.
        io.Fonts->SetTexID(static_cast<ImTextureID>(m_Font.get()));
    }

    void ReadInput(Vec2i size) {
        ImGuiIO& io = ImGui::GetIO();
        // The library demands a time step above zero, which a frame of no length would break.
        io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
        const Vec2 pointer = Input::PointerPosition();
        // The game counts y from the bottom and the library from the top: on a screen 800 high,
        // 100 becomes 700.
        io.MousePos = ImVec2(pointer.x, static_cast<float>(size.y) - pointer.y);
        // A finger, unlike a mouse, arrives where it presses: it is first shown there, and presses in the next frame.
        const bool arrived = io.MousePos.x == m_LastPointer.x && io.MousePos.y == m_LastPointer.y;
        m_LastPointer = io.MousePos;
        // A tap at a new place takes three drawn frames. The first shows the pointer there with
        // the button up, the second presses, even if the finger has already left, and the third
        // releases unless it is still held. While the finger keeps moving, the press waits.
        if (m_PendingPress && arrived) {
            m_PendingPress = false;
            io.MouseDown[0] = true;
        } else {
            // A press still waiting is reported as up, or it would begin before the pointer has
            // been shown in its place.
            io.MouseDown[0] = !m_PendingPress && Input::PointerHeld();
        }
        // Typed text brings no key releases, so each key is let go at the start of the next frame.
        io.KeysDown[kBackspace] = false;
        io.KeysDown[kEnter] = false;
        // Still the answer of the frame before, as `NewFrame` has not run yet. Without a text
        // field in use, typed text is not read here.
        if (!io.WantTextInput) return;
        for (const char typed : Input::TypedText()) {
            if (typed == '\b') {
                io.KeysDown[kBackspace] = true;
            } else if (typed == '\n') {
                io.KeysDown[kEnter] = true;
            } else {
                io.AddInputCharacter(static_cast<unsigned char>(typed));
            }
        }
    }

    static void DrawOpener(Vec2i size) {
        static constexpr const char* kLabel = "Console";
        // Sized here rather than fitted, since a window that fits itself stays hidden in its first frame.
        const ImGuiStyle& style = ImGui::GetStyle();
        const ImVec2 label = ImGui::CalcTextSize(kLabel);
        // The window's padding surrounds the button and the frame's padding its label, each on
        // both sides: a label 100 wide with paddings of 12 and 24 needs 100 + 36 * 2 = 172.
        ImGui::SetNextWindowSize(ImVec2(label.x + (style.FramePadding.x + style.WindowPadding.x) * 2,
                                        label.y + (style.FramePadding.y + style.WindowPadding.y) * 2));
        // The pivot puts the middle of the window's right edge on this point: on a screen 2000
        // high, 1200 pixels from the top.
        ImGui::SetNextWindowPos(ImVec2(static_cast<float>(size.x), static_cast<float>(size.y) * kOpenerHeight),
                                ImGuiCond_Always, ImVec2(1, 0.5f));
        // Leaves only the button to be seen, not the window around it.
        ImGui::SetNextWindowBgAlpha(0);
        ImGui::Begin(
            "##Opener", nullptr,
            ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing);
        ImGui::PushStyleVar(ImGuiStyleVar_Alpha, kButtonAlpha);
        // The choice between opener and window is already made for this frame, so the window first
        // shows in the next.
        if (ImGui::Button(kLabel)) DebugConsole::SetOpen(true);
        ImGui::PopStyleVar();
        ImGui::End();
    }

    void DrawWindow(Vec2i size) {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(static_cast<float>(size.x), static_cast<float>(size.y)));
        // The library wants `End` whatever `Begin` returns, but `EndTabBar` and `EndTabItem` only
        // after their own openings returned true.
        ImGui::Begin("Console", nullptr,
                     ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoTitleBar);
        if (ImGui::Button("Close")) DebugConsole::SetOpen(false);
        if (ImGui::BeginTabBar("Pages")) {
            if (ImGui::BeginTabItem("Options")) {
                DrawOptions();
                ImGui::EndTabItem();
            }
            if (ImGui::BeginTabItem("Log")) {
                DrawLog();
                ImGui::EndTabItem();
            }
            ImGui::EndTabBar();
        }
        ImGui::End();
    }

    void DrawOptions() {
        ImGui::BeginChild("OptionList");
        const std::string* category = nullptr;
        bool shown = false;
        for (const ConsoleOption& option : DebugConsole::Options()) {
            // A header begins wherever the category changes, so the options must arrive grouped. A
            // category split in two would get two headers of the same name, which the library
            // takes for one control.
            if (!category || *category != option.category) {
                category = &option.category;
                shown = ImGui::CollapsingHeader(option.category.c_str());
            }
            if (shown) DrawOption(option);
        }
        // Acts on the current window, so it has to run before the child is ended.
        DragToScroll();
        ImGui::EndChild();
    }

    // Keeps nothing between frames: the value is read as text, shown, and written back in the
    // frame in which a control reports an edit.
    void DrawOption(const ConsoleOption& option) {
        // The library knows controls by their labels. The name in front keeps apart two options
        // that share a label.
        ImGui::PushID(option.name.c_str());
        const char* label = option.label.c_str();
        switch (option.kind) {
            case OptionKind::Button:
                if (ImGui::Button(label, ImVec2(-1, 0))) option.press();
                break;
            case OptionKind::Switch: {
                // Any text other than "on" shows as off.
                bool on = option.read() == "on";
                if (ImGui::Checkbox(label, &on)) option.write(on ? "on" : "off");
                break;
            }
            case OptionKind::Number: {
                // Text that does not begin with a number shows as 0.
                int value = std::atoi(option.read().c_str());
                if (ImGui::InputInt(label, &value)) option.write(std::to_string(value));
                break;
            }
            case OptionKind::Text: {
                std::string value = option.read();
                if (ImGui::InputText(label, &value)) option.write(value);
                break;
            }
            case OptionKind::Choice: {
                const std::string value = option.read();
                if (ImGui::BeginCombo(label, value.c_str())) {
                    for (const std::string& choice : option.choices) {
                        if (ImGui::Selectable(choice.c_str(), choice == value)) option.write(choice);
                    }
                    ImGui::EndCombo();
                }
                break;
            }
        }
        ImGui::PopID();
    }

    void DrawLog() {
        ImGui::BeginChild("LogLines");
        // Measured before the lines are laid out, so it tells whether the reader was at the end
        // before anything new appeared.
        const bool atEnd = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
        for (const LogLine& line : m_Log) {
            const ImVec4 color = line.level == LogLevel::Error     ? ImVec4(1, 0.45f, 0.45f, 1)
                                 : line.level == LogLevel::Warning ? ImVec4(1, 0.85f, 0.4f, 1)
                                                                   : ImVec4(0.9f, 0.9f, 0.9f, 1);
            ImGui::PushStyleColor(ImGuiCol_Text, color);
            // Passed as an argument, never as the format, since a logged line may contain percent
            // signs.
            ImGui::TextWrapped("%s", line.text.c_str());
            ImGui::PopStyleColor();
        }
        // Follows new lines only for a reader who was at the end; one who has scrolled up stays in
        // place.
        if (m_LogGrew && atEnd) ImGui::SetScrollHereY(1);
        m_LogGrew = false;
        DragToScroll();
        ImGui::EndChild();
    }

    /// A finger scrolls the list it drags, as on a phone, unless it holds a control.
    static void DragToScroll() {
        if (!ImGui::IsWindowHovered() || ImGui::IsAnyItemActive() || !ImGui::IsMouseDragging(0)) return;
        // The content goes with the finger: at scroll 100, a move of 30 downwards gives 70.
        ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
    }

    void Submit(const ImDrawData& data, Vec2i size) {
        Gpu::SetState(Blend::Premultiplied, Depth::Ignore);
        Shader& shader = Shader::Use("Console");
        shader.Set("uSurface", Vec2(size));
        for (int list = 0; list < data.CmdListsCount; ++list) {
            const ImDrawList& commands = *data.CmdLists[list];
            std::vector<Vertex> vertices;
            vertices.reserve(commands.VtxBuffer.Size);
            for (const ImDrawVert& vertex : commands.VtxBuffer)
                vertices.push_back({vertex.pos.x, vertex.pos.y, vertex.uv.x, vertex.uv.y, vertex.col});
            std::vector<uint32_t> indices;
            indices.reserve(commands.IdxBuffer.Size);
            // Widens the indices and resolves each command's offset, so index 5 with offset 65536
            // becomes 65541. They are packed in command order, which lets `first` below simply
            // count on.
            for (const ImDrawCmd& command : commands.CmdBuffer) {
                for (unsigned i = 0; i < command.ElemCount; ++i)
                    indices.push_back(commands.IdxBuffer[static_cast<int>(command.IdxOffset + i)] + command.VtxOffset);
            }
            m_Geometry.SetVertices(vertices);
            m_Geometry.SetIndices(indices);
            size_t first = 0;
            for (const ImDrawCmd& command : commands.CmdBuffer) {
                const ImVec4 clip = command.ClipRect;
                // The clip holds left, top, right and bottom, measured from the top, while the
                // scissor starts from the lower edge. On a screen 800 high, a clip from 100 to 300
                // starts at 500 and is 200 high.
                Gpu::SetScissor(static_cast<int>(clip.x), size.y - static_cast<int>(clip.w),
                                static_cast<int>(clip.z - clip.x), static_cast<int>(clip.w - clip.y));
                shader.Set("uTexture", *static_cast<Texture*>(command.TextureId));
                m_Geometry.DrawTriangles(first, command.ElemCount);
                first += command.ElemCount;
            }
        }
        // Otherwise the last clip would also cut whatever is drawn next.
        Gpu::ClearScissor();
    }

    ImGuiContext* m_Context = nullptr;
    std::unique_ptr<Texture> m_Font;
    int m_PreparedWidth = 0;
    Geometry m_Geometry{VertexLayout{.stride = sizeof(Vertex),
                                     .attributes = {{Attribute::Type::Floats, 2, offsetof(Vertex, x)},
                                                    {Attribute::Type::Floats, 2, offsetof(Vertex, u)},
                                                    {Attribute::Type::Bytes, 4, offsetof(Vertex, color)}}}};
    // A deque, as lines join at one end and leave at the other.
    std::deque<LogLine> m_Log;
    bool m_LogGrew = false;
    bool m_PendingPress = false;
    // Off the screen, so that the very first press also gets its frame of arrival.
    ImVec2 m_LastPointer{-1, -1};
};

}  // namespace

// To be called once per run, since a second handler would draw the console twice a frame.
// `DebugConsole::Init` sees to that.
void Attach() {
    Ui& ui = PerRun<Ui>();
    Renderer::OnFrameDrawn().Add([&ui] { ui.Draw(); });
}

void Step() {
    // Spares a run whose console was never made available from asking for a `Ui`.
    if (DebugConsole::IsInitialized()) PerRun<Ui>().Latch();
}

}  // namespace Engine::ConsoleWindow
