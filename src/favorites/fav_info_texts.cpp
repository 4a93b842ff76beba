#include "favorites/fav_info_texts.h"

#include "framework/docview/app_prompt.h"
#include "framework/system/resource_format.h"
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
    texts.tpqn = std::to_string(summary->tpqn) + " TPQN";
    return texts;
}

CopyNamePrefixes ResourceCopyNamePrefixes() {
    // A numbered prefix that does not take its number gives the same empty text for every
    // number, and the name search then stops without a name.
    return {LoadResString(IDS_FAV_COPY_PREFIX), [](int n) {
                return TryFormatResString(AppPrompt(), IDS_FAV_NUMBERED_COPY_PREFIX, {n})
                    .value_or(std::string());
            }};
}

void ShowFavInfoTexts(HWND frame, const FavInfoTexts& texts) {
    const HWND bar = frame ? GetDlgItem(frame, IDW_FAV_INFOBAR) : nullptr;
    if (!bar)
        return;
    SetDlgItemTextA(bar, IDC_FAV_INFO_KIND, texts.kind.c_str());
    SetDlgItemTextA(bar, IDC_FAV_INFO_PARAMETER, texts.parameter.c_str());
    SetDlgItemTextA(bar, IDC_FAV_INFO_TPQN, texts.tpqn.c_str());
}
