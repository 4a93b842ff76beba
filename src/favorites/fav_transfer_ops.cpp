#include "favorites/fav_transfer_ops.h"

#include "framework/system/clipboard.h"
#include "framework/docview/document.h"
#include "framework/ole/file_drop.h"
#include "framework/system/safe_file.h"

#include <algorithm>

namespace {

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

enum class WriteResult { Written, Exists, Failed };

// Creates `path` (only if it does not exist yet) with `bytes`; a failed write removes it again.
WriteResult WriteNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_FILE_EXISTS ? WriteResult::Exists : WriteResult::Failed;
    }
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        ok = WriteFile(file, bytes.data() + done, chunk, &written, nullptr) && written > 0;
        done += written;
    }
    ok = CloseHandle(file) && ok;
    if (!ok) {
        DeleteFileA(path.c_str());
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}

bool PasteDocument(const curvio::ClipboardDocument& doc, const std::string& folder,
                   const CopyNamePrefixes& prefixes, const curvio::CodePageText& cp) {
    // Another program may take the chosen name between the search and the creation; the
    // search then runs again and finds the next free name.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::optional<std::string> target =
            curvio::PasteTargetPath(cp, folder, doc, prefixes.first, prefixes.numbered, Exists);
        if (!target) {
            return false;
        }
        const WriteResult result = WriteNewFile(*target, doc.fileBytes);
        if (result != WriteResult::Exists) {
            return result == WriteResult::Written;
        }
    }
    return false;
}

} // namespace

int RunShellFileOperation(HWND owner, const std::vector<std::string>& sources,
                          const std::vector<std::string>& destinations, UINT operation,
                          FILEOP_FLAGS flags) {
    const std::string from = curvio::ShellPathList(sources);
    const std::string to =
        destinations.empty() ? std::string() : curvio::ShellPathList(destinations);
    SHFILEOPSTRUCTA op{};
    op.hwnd = owner;
    op.wFunc = operation;
    op.pFrom = from.c_str();
    op.pTo = destinations.empty() ? nullptr : to.c_str();
    op.fFlags = flags;
    return SHFileOperationA(&op);
}

int RunFileDrop(HWND owner, const curvio::FileDropPlan& plan, const curvio::CodePageText& cp) {
    FILEOP_FLAGS flags = 0;
    flags |= plan.flags.allowUndo ? FOF_ALLOWUNDO : 0;
    flags |= plan.flags.silent ? FOF_SILENT : 0;
    flags |= plan.flags.renameOnCollision ? FOF_RENAMEONCOLLISION : 0;
    flags |= plan.flags.multipleDestinations ? FOF_MULTIDESTFILES : 0;
    const UINT operation = plan.operation == curvio::FileOperation::Copy ? FO_COPY : FO_MOVE;
    std::vector<std::string> destinations = plan.destinations;
    // Some shells refuse to move several files into one folder in a single operation (Wine
    // does), but all of them move each file to its own path in the folder, which is the same.
    if (operation == FO_MOVE && plan.sources.size() > 1 && destinations.size() == 1) {
        const std::string folder = destinations.front();
        destinations.clear();
        for (const std::string& source : plan.sources) {
            destinations.push_back(curvio::JoinPath(cp, folder, curvio::FileNameOf(cp, source)));
        }
        flags |= FOF_MULTIDESTFILES;
    }
    return RunShellFileOperation(owner, plan.sources, destinations, operation, flags);
}

namespace {

std::optional<std::string> RenameTo(HWND owner, const curvio::CodePageText& cp,
                                    const std::string& path, const std::string& newName) {
    const std::optional<std::string> target =
        curvio::ChildPathFor(cp, curvio::ParentFolderOf(cp, path), newName);
    if (!target) {
        return std::nullopt;
    }
    const bool sameEntry = curvio::CompareNamesNoCase(cp, *target, path) == 0;
    if (!sameEntry && Exists(*target)) {
        return std::nullopt;
    }
    if (RunShellFileOperation(owner, {path}, {*target}, FO_RENAME, FOF_ALLOWUNDO | FOF_SILENT) !=
        0) {
        return std::nullopt;
    }
    return target;
}

} // namespace

std::optional<std::string> RenameFavoriteFolder(HWND owner, const curvio::CodePageText& cp,
                                                const std::string& path, const std::string& name) {
    return RenameTo(owner, cp, path, name);
}

std::optional<std::string> RenameFavoriteDocument(HWND owner, const curvio::CodePageText& cp,
                                                  const std::string& path,
                                                  const std::string& title) {
    if (!curvio::IsPlainFileName(cp, title)) {
        return std::nullopt;
    }
    return RenameTo(owner, cp, path, title + ".cvd");
}

bool CopyDocumentToClipboard(HWND owner, UINT documentFormat, const std::string& path) {
    curvio::ClipboardDocument doc{path, {}};
    if (ReadWholeFile(path, kMaxDocumentSize, doc.fileBytes) != 0) {
        return false;
    }
    const std::optional<std::vector<std::uint8_t>> block = curvio::BuildDocumentClipBlock(doc);
    if (!block) {
        return false;
    }
    CGlobalBlock document = CGlobalBlock::CopyOf(*block);
    CGlobalBlock fileList = CGlobalBlock::CopyOf(curvio::BuildFileDropList({path}));
    if (!document || !fileList) {
        return false;
    }
    CClipboard clipboard(owner);
    return clipboard.IsOpen() && clipboard.Empty() && clipboard.SetData(documentFormat, document) &&
           clipboard.SetData(CF_HDROP, fileList);
}

bool CutDocumentToClipboard(HWND owner, UINT documentFormat, const std::string& path) {
    return CopyDocumentToClipboard(owner, documentFormat, path) && DeleteFileA(path.c_str());
}

bool CopyFolderToClipboard(HWND owner, const std::string& folder) {
    CGlobalBlock fileList = CGlobalBlock::CopyOf(curvio::BuildFileDropList({folder}));
    if (!fileList) {
        return false;
    }
    CClipboard clipboard(owner);
    return clipboard.IsOpen() && clipboard.Empty() && clipboard.SetData(CF_HDROP, fileList);
}

bool ClipboardOffersFiles(UINT documentFormat) {
    return (documentFormat != 0 && IsClipboardFormatAvailable(documentFormat)) ||
           IsClipboardFormatAvailable(CF_HDROP);
}

bool PasteIntoFolder(HWND owner, UINT documentFormat, const std::string& folder,
                     const CopyNamePrefixes& prefixes, const curvio::CodePageText& cp) {
    std::optional<curvio::ClipboardDocument> doc;
    std::vector<std::string> paths;
    {
        CClipboard clipboard(owner);
        if (!clipboard.IsOpen()) {
            return false;
        }
        if (documentFormat != 0 && IsClipboardFormatAvailable(documentFormat)) {
            if (const auto block = clipboard.GetData(documentFormat)) {
                doc = curvio::ParseDocumentClipBlock(*block);
            }
            if (!doc) {
                return false; // a block too short for its header: nothing to paste
            }
        } else if (IsClipboardFormatAvailable(CF_HDROP)) {
            paths = ReadFileList(static_cast<HDROP>(GetClipboardData(CF_HDROP)));
        }
    }
    if (doc) {
        return PasteDocument(*doc, folder, prefixes, cp);
    }
    const std::optional<curvio::FileDropPlan> plan =
        curvio::PlanFileDrop(cp, curvio::DropEffect::Copy, folder, {paths, std::nullopt}, false);
    return plan && RunFileDrop(owner, *plan, cp) == 0;
}
