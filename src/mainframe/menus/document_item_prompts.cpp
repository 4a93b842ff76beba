/*
 * Picks the status text by the id range a command falls in; the kind, channel and zoom ranges have
 * one fixed text each, while a point's text is formatted with its number.
 */
#include "mainframe/menus/document_item_prompts.h"

#include "core/core_error.h"
#include "core/midi/template_format.h"
#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"

std::optional<std::string> DocumentItemPrompt(UINT id) {
    if (id >= ID_KIND_FIRST && id <= ID_KIND_LAST)
        return LoadResString(IDS_KIND_ITEM_PROMPT);
    if (id >= ID_CHANNEL_FIRST && id <= ID_CHANNEL_LAST)
        return LoadResString(IDS_CHANNEL_ITEM_PROMPT);
    if (id >= ID_ZOOM_FIRST && id <= ID_ZOOM_LAST)
        return LoadResString(IDS_ZOOM_ITEM_PROMPT);
    if (id >= ID_POINT_FIRST && id <= ID_POINT_LAST) {
        const std::string text = LoadResString(IDS_POINT_ITEM_PROMPT);
        try {
            // The number counts from zero: ID_POINT_FIRST + 5 puts 5 into the text.
            return curvio::FormatTemplate(text, {int(id - ID_POINT_FIRST)});
        } catch (const curvio::CoreError&) {
            // A resource text that takes no number is shown as it stands.
            return text;
        }
    }
    return std::nullopt;
}
