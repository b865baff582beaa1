/*
 * Answers storage requests without touching a network or a file. The callback forms run their
 * callback inside the call itself, so it must be ready to run before the caller's next line. The
 * routine forms drop the callback, so code that waits for a result should not count on them to
 * bring one. SavedFileDefinition builds a path and metadata text, which no request here reads.
 */
#pragma once

#include <iosfwd>

#include "engine/core/OrderedMap.h"
#include "services/Task.h"

namespace Orvik::Service {

/// Names a file in cloud storage.
struct SavedFileDefinition {
    std::string StorageLocation() const { return rootFolder + "/" + fileName; }

    /// One "key=value" to a line.
    void SetMetaData(const OrderedMap<std::string, std::string>& pairs) {
        // Earlier metadata is replaced, not added to. The pairs (a, 1) and (b, 2) give the lines
        // a=1 and b=2.
        metaData.clear();
        for (const auto& [key, value] : pairs) {
            // Even an empty key and value add an equals sign, so the text is empty just before the
            // first pair.
            if (!metaData.empty()) metaData += '\n';
            metaData.append(key).append("=").append(value);
        }
    }

    std::string rootFolder;
    std::string fileName;
    std::string metaData;
};

/// Cloud file storage, which this game does without: uploads fail and downloads are empty.
class QBackendStorage {
public:
    using File = SavedFileDefinition;
    using Downloaded = Action<Shared<Task<std::string>>, const std::string&>;

    // Stays false even after Initialize, so a wait for true would never end.
    static constexpr bool Initialized() { return false; }
    static void Initialize() {}
    static void CancelOperation() {}

    static void Delete(const File&, Action<bool> onFinished) { onFinished(false); }
    static void UploadStream(std::istream&, const File&, Action<bool> onFinished) { onFinished(false); }
    static void UploadFromFile(std::string_view /*path*/, const File&, Action<bool> onFinished) { onFinished(false); }
    static void UploadBytes(std::string_view /*bytes*/, const File&, Action<bool> onFinished) { onFinished(false); }

    static void DownloadStream(const File&, Downloaded onFinished) { AnswerEmpty(onFinished); }
    static void DownloadToFile(std::string_view /*path*/, const File&, Downloaded onFinished) {
        AnswerEmpty(onFinished);
    }
    static void DownloadBytes(const File&, Downloaded onFinished) { AnswerEmpty(onFinished); }
    static void DownloadFile(const File&, Action<> onFinished) { onFinished(); }

    // The forms for routines end at once, and never call back.
    static Routine IEDelete(File, Action<bool>) { co_return; }
    static Routine IEUploadStream(Shared<std::istream>, File, Action<bool>) { co_return; }
    static Routine IEUploadFromFile(std::string /*path*/, File, Action<bool>) { co_return; }
    static Routine IEUploadBytes(std::string /*bytes*/, File, Action<bool>) { co_return; }
    static Routine IEDownloadStream(File, Downloaded) { co_return; }
    static Routine IEDownloadToFile(std::string /*path*/, File, Downloaded) { co_return; }
    static Routine IEDownloadBytes(File, Downloaded) { co_return; }
    static Routine IEDownloadFile(File, Action<>) { co_return; }

private:
    // The text is a temporary that lives until the callback returns, so a callback that keeps it
    // must copy it.
    static void AnswerEmpty(const Downloaded& onFinished) { onFinished(Task<std::string>::Completed(), ""); }
};

}  // namespace Orvik::Service
