// The pieces of a file drag: the data object with its one file list and the drop source.
#include "framework/ole/file_drag.h"
#include "framework/ole/file_drop.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string kPath = "C:\\songs\\swell.cvd";

// The index -1 asks for the whole content, and the null device pointer means no particular device.
FORMATETC FileListFormat() {
    return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

// Copies the bytes while the block is locked, so the result outlives the block. GlobalSize may
// report more than was asked for, so the copy can have extra bytes at its end.
std::vector<unsigned char> BlockBytes(HGLOBAL block) {
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block));
    std::vector<unsigned char> copy(bytes, bytes + GlobalSize(block));
    GlobalUnlock(block);
    return copy;
}

TEST(FileDragData, GetDataHandsOutTheHeaderThePathAndTwoZerosInANewBlockEachTime) {
    auto* data = new CFileListDataObject({kPath});
    // The block starts with a DROPFILES header of 20 bytes. Its wide-character flag is the last
    // field, and zero there means the path follows in single-byte characters.
    std::vector<unsigned char> expected(20, 0);
    expected[0] = 20; // the offset of the file list; every other header field is 0
    expected.insert(expected.end(), kPath.begin(), kPath.end());
    // The first zero ends the path, the second ends the list.
    expected.push_back(0);
    expected.push_back(0);

    FORMATETC format = FileListFormat();
    STGMEDIUM first{};
    STGMEDIUM second{};
    ASSERT_EQ(data->GetData(&format, &first), S_OK);
    ASSERT_EQ(data->GetData(&format, &second), S_OK);
    EXPECT_EQ(first.tymed, static_cast<DWORD>(TYMED_HGLOBAL));
    // With no release object set, ReleaseStgMedium frees the block itself, so it belongs to the
    // receiver.
    EXPECT_EQ(first.pUnkForRelease, nullptr);
    EXPECT_NE(first.hGlobal, second.hGlobal) << "each caller owns and frees its block";
    std::vector<unsigned char> bytes = BlockBytes(first.hGlobal);
    ReleaseStgMedium(&first);
    ASSERT_GE(bytes.size(), expected.size());
    // Cuts off any rounding of the allocation, so that only the meaningful bytes are compared.
    bytes.resize(expected.size());
    EXPECT_EQ(bytes, expected);
    // The second block must still be readable after the first was released, and the program's own
    // drop reader must understand it.
    EXPECT_EQ(ReadFileList(static_cast<HDROP>(second.hGlobal)), std::vector<std::string>{kPath});
    ReleaseStgMedium(&second);
    // COM objects are counted, so the test gives up its reference instead of deleting the object.
    data->Release();
}

TEST(FileDragData, OnlyTheFileListInGlobalMemoryIsOfferedAndAdviseIsRefused) {
    auto* data = new CFileListDataObject({kPath});
    struct Case {
        const char* what;
        FORMATETC format;
        HRESULT expected;
    };
    // The medium is a set of bits, so a request that names global memory among others is still
    // met. The refusals change one property at a time to show which one is at fault.
    const Case cases[] = {
        {"file list", FileListFormat(), S_OK},
        {"file list, any medium",
         {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL | TYMED_ISTREAM},
         S_OK},
        {"text", {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}, DV_E_FORMATETC},
        {"stream", {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_ISTREAM}, DV_E_FORMATETC},
        {"icon aspect", {CF_HDROP, nullptr, DVASPECT_ICON, -1, TYMED_HGLOBAL}, DV_E_DVASPECT},
    };
    for (const Case& c : cases) {
        // The calls take a pointer to a format that is not const, so each case works on a copy.
        FORMATETC format = c.format;
        EXPECT_EQ(data->QueryGetData(&format), c.expected) << c.what;
        STGMEDIUM medium{};
        const HRESULT got = data->GetData(&format, &medium);
        EXPECT_EQ(got, c.expected) << c.what;
        // Only a successful call hands over a block to free; a refused one must leave the medium
        // empty.
        if (SUCCEEDED(got))
            ReleaseStgMedium(&medium);
        else
            EXPECT_EQ(medium.hGlobal, nullptr) << c.what;
    }

    IEnumFORMATETC* formats = nullptr;
    ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, &formats), S_OK);
    // There is room for two formats although one is expected, so a surplus one would show up in
    // the count.
    FORMATETC offered[2]{};
    ULONG count = 0;
    formats->Next(2, offered, &count);
    formats->Release();
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(offered[0].cfFormat, CF_HDROP);
    EXPECT_EQ(offered[0].dwAspect, static_cast<DWORD>(DVASPECT_CONTENT));
    EXPECT_EQ(offered[0].tymed, static_cast<DWORD>(TYMED_HGLOBAL));
    EXPECT_EQ(offered[0].lindex, -1);
    EXPECT_EQ(data->EnumFormatEtc(DATADIR_SET, &formats), E_NOTIMPL);

    DWORD connection = 0;
    FORMATETC format = FileListFormat();
    EXPECT_EQ(data->DAdvise(&format, 0, nullptr, &connection), OLE_E_ADVISENOTSUPPORTED);
    IEnumSTATDATA* advises = nullptr;
    EXPECT_EQ(data->EnumDAdvise(&advises), OLE_E_ADVISENOTSUPPORTED);
    data->Release();
}

TEST(FileDragSource, EscapeOrBothButtonsCancelAndReleasingTheButtonsDrops) {
    auto* source = new CDropSource;
    struct Case {
        BOOL escape;
        DWORD keys;
        HRESULT expected;
    };
    // S_OK means that the drag goes on. Either mouse button alone keeps it going, while Shift and
    // Control do not count as buttons: with Shift alone the result is a drop. Escape wins even
    // while a button is held.
    const Case cases[] = {
        {FALSE, MK_LBUTTON, S_OK},
        {FALSE, MK_RBUTTON | MK_CONTROL, S_OK},
        {FALSE, 0, DRAGDROP_S_DROP},
        {FALSE, MK_SHIFT, DRAGDROP_S_DROP},
        {TRUE, MK_LBUTTON, DRAGDROP_S_CANCEL},
        {FALSE, MK_LBUTTON | MK_RBUTTON, DRAGDROP_S_CANCEL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(source->QueryContinueDrag(c.escape, c.keys), c.expected)
            << c.escape << " " << c.keys;
    EXPECT_EQ(source->GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);
    IDropSource* asked = nullptr;
    EXPECT_EQ(source->QueryInterface(IID_IDropSource, reinterpret_cast<void**>(&asked)), S_OK);
    EXPECT_EQ(asked, source);
    // QueryInterface added a reference of its own, so this release and the next one are both
    // needed.
    asked->Release();
    source->Release();
}

TEST(FileDragSource, NoDragForAnEmptyPathOrOneThatNamesNothing) {
    // Neither waits for the pointer: they return at once.
    EXPECT_EQ(DragFile(nullptr, "", true), static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(DragFile(nullptr, "C:\\no such folder\\none.cvd", false),
              static_cast<DWORD>(DROPEFFECT_NONE));
}

} // namespace
