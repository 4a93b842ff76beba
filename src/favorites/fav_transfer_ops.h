#pragma once
// Moving documents and folders with the system: the one routine behind every shell file
// operation of the favorites browser, the clipboard copy, cut and paste of documents and
// folders, and the file drop into a folder.
#include "core/favorites/fav_transfer.h"

#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

// Runs one shell file operation with no progress title on `sources`: with no destination, one
// destination (a folder or the new path), or one per source (with FOF_MULTIDESTFILES). Returns
// the shell's result, 0 on success; the shell reports its own errors.
int RunShellFileOperation(HWND owner, const std::vector<std::string>& sources,
                          const std::vector<std::string>& destinations, UINT operation,
                          FILEOP_FLAGS flags);

// Runs what a drop or a pasted file list does.
int RunFileDrop(HWND owner, const curvio::FileDropPlan& plan, const curvio::CodePageText& cp);

// Renames the folder or document at `path` to `name` inside the same folder (a document keeps
// the extension ".cvd", whatever the name ends with) with one shell rename. Refused, with
// nothing changed, for a name that is no plain name, a path too long, or a name another entry
// of the folder already has; a change of case alone is a rename. Returns the new path.
std::optional<std::string> RenameFavoriteFolder(HWND owner, const curvio::CodePageText& cp,
                                                const std::string& path, const std::string& name);
std::optional<std::string> RenameFavoriteDocument(HWND owner, const curvio::CodePageText& cp,
                                                  const std::string& path,
                                                  const std::string& title);

// Puts a document on the clipboard in the program's own format (its path and bytes) and as a
// file drop list. False, with the clipboard unchanged, when the file cannot be read.
bool CopyDocumentToClipboard(HWND owner, UINT documentFormat, const std::string& path);

// Copies the document, and only when that succeeded deletes its file (not to the recycle bin).
bool CutDocumentToClipboard(HWND owner, UINT documentFormat, const std::string& path);

// Puts a folder on the clipboard as a file drop list.
bool CopyFolderToClipboard(HWND owner, const std::string& folder);

// Whether the clipboard holds something a folder can take: a document or a file drop list.
bool ClipboardOffersFiles(UINT documentFormat);

// The prefixes of the names a pasted document takes when its own name is taken.
struct CopyNamePrefixes {
    std::string first;                   // "Copy of "
    curvio::NumberedCopyPrefix numbered; // "Copy (n) of "
};

// Pastes into `folder`: a document in the program's format becomes a new file under the first
// free name (an existing file is never overwritten, and a failed write leaves no file);
// otherwise a file drop list is copied into the folder by the shell. Returns whether anything
// was pasted.
bool PasteIntoFolder(HWND owner, UINT documentFormat, const std::string& folder,
                     const CopyNamePrefixes& prefixes, const curvio::CodePageText& cp);
