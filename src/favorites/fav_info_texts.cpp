#include "favorites/fav_info_texts.h"

#include "framework/system/resource_module.h"
#include "resources/event_kind_names.h"
#include "resources/resource_ids.h"

FavInfoTexts InfoBarTextsOf(const curvio::ThumbnailSummary* summary) {
    if (!summary) {
        return {};
    }
    FavInfoTexts texts;
    if (static_cast<std::size_t>(summary->kind) < kEventKindNameIds.size()) {
        texts.kind = LoadResString(EventKindNameId(summary->kind));
    }
    texts.parameter = curvio::KindNamesParameter(summary->kind)
                          ? summary->nameText
                          : LoadResString(IDS_FAV_NO_PARAMETER);
    texts.tpqn = FormatText("%d TPQN", static_cast<int>(summary->tpqn));
    return texts;
}

CopyNamePrefixes ResourceCopyNamePrefixes() {
    return {LoadResString(IDS_FAV_COPY_PREFIX),
            [](int n) { return FormatResString(IDS_FAV_NUMBERED_COPY_PREFIX, n); }};
}
