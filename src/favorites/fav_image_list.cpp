#include "favorites/fav_image_list.h"

#include "favorites/fav_tree_items.h"
#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"

namespace {

constexpr int kIconSize = 16;

} // namespace

CFavImageList::~CFavImageList() {
    if (m_images)
        ImageList_Destroy(m_images);
}

HIMAGELIST CFavImageList::Get(const std::string& rootFolder) {
    if (!m_images) {
        HICON document =
            static_cast<HICON>(LoadImageA(GetResourceHandle(), MAKEINTRESOURCEA(IDR_CURVETYPE),
                                          IMAGE_ICON, kIconSize, kIconSize, 0));
        m_images = CreateFavTreeImageList(document, rootFolder);
        if (document)
            DestroyIcon(document);
    }
    return m_images;
}
