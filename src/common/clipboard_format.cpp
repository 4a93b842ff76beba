#include "common/clipboard_format.h"

namespace {
// Registered during static initialisation, before the application object starts.
const UINT g_curvioClipboardFormat = RegisterClipboardFormatA("CF_CURVIO4");
} // namespace

UINT CurvioClipboardFormat() {
    return g_curvioClipboardFormat;
}
