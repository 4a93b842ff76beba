#include "mainframe/menus/menu_images.h"

#include "framework/bars/toolbar.h"
#include "resources/resource_ids.h"

namespace {

constexpr UINT kImageToolbars[] = {IDR_MAINFRAME, IDR_EVENTBAR, IDR_VIEWBAR, IDR_INSTRUMENTBAR};
constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;

} // namespace

CMenuImages::~CMenuImages() {
    if (m_images)
        ImageList_Destroy(m_images);
}

void CMenuImages::Load() {
    if (m_images)
        ImageList_Destroy(m_images);
    m_imageOf.clear();
    m_images = ImageList_Create(kImageWidth, kImageHeight, ILC_COLOR24 | ILC_MASK, 32, 8);
    if (!m_images)
        return;
    for (UINT toolbar : kImageToolbars) {
        const std::optional<ToolBarResource> resource = LoadToolBarResource(toolbar);
        const int first = ImageList_GetImageCount(m_images);
        if (!resource || resource->width != kImageWidth || resource->height != kImageHeight ||
            !AddToolBarImages(m_images, toolbar))
            continue;
        int image = first;
        for (UINT command : resource->ids)
            if (command != 0)
                m_imageOf.try_emplace(command, image++);
    }
}

int CMenuImages::ImageOf(UINT command) const {
    const auto found = m_imageOf.find(command);
    return found == m_imageOf.end() ? -1 : found->second;
}
