#include "mainframe/menus/document_item_prompts.h"

#include "framework/system/resource_module.h"
#include "framework/docview/app_prompt.h"
#include "framework/system/resource_format.h"
#include "resources/resource_ids.h"

std::optional<std::string> DocumentItemPrompt(UINT id) {
    if (id >= ID_KIND_FIRST && id <= ID_KIND_LAST)
        return LoadResString(IDS_KIND_ITEM_PROMPT);
    if (id >= ID_CHANNEL_FIRST && id <= ID_CHANNEL_LAST)
        return LoadResString(IDS_CHANNEL_ITEM_PROMPT);
    if (id >= ID_ZOOM_FIRST && id <= ID_ZOOM_LAST)
        return LoadResString(IDS_ZOOM_ITEM_PROMPT);
    if (id >= ID_POINT_FIRST && id <= ID_POINT_LAST) {
        // A resource text that takes no number is shown as it stands.
        return TryFormatResString(AppPrompt(), IDS_POINT_ITEM_PROMPT, {int(id - ID_POINT_FIRST)})
            .value_or(LoadResString(IDS_POINT_ITEM_PROMPT));
    }
    return std::nullopt;
}
