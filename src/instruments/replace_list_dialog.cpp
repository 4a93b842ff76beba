/*
 * Builds the callback that asks the user before a names list is replaced and turns the dialog's
 * result into the merge's answer.
 */
#include "instruments/replace_list_dialog.h"

#include "common/replace_question_dialog.h"
#include "framework/system/resource_module.h"
#include "instruments/setup_texts.h"
#include "resources/resource_ids.h"

curvio::ReplaceListQuestion ReplaceQuestionFor(HWND owner) {
    return [owner](std::string_view list, curvio::ParameterKind kind) {
        const std::string question = FormatResString(
            IDS_MERGE_REPLACE_LIST, std::string(list).c_str(), KindDisplayName(kind).c_str());
        switch (CReplaceQuestionDialog(owner, LoadResString(IDS_INS_IMPORT_CAPTION), question)
                    .DoModal()) {
        case IDYES:
            return curvio::ReplaceAnswer::Yes;
        case IDC_YES_TO_ALL:
            return curvio::ReplaceAnswer::YesToAll;
        // Closing the dialog in another way, or failing to show it, counts as No.
        default:
            return curvio::ReplaceAnswer::No;
        }
    };
}
