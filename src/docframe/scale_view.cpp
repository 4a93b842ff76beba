/*
 * Paints the rulers by way of pictures that all rulers share. On creation a view looks up pane (1,
 * 1) of its splitter and registers with it; on each paint it takes the document and scroll
 * position from that pane, draws the needed part into the shared picture and copies it to the
 * window. If the pictures or the document are unavailable, or PaintRuler declines, a plain raised
 * box is painted instead. No ruler may count on what an earlier paint left in a picture, since
 * another ruler may have drawn there.
 */
#include "docframe/scale_view.h"

#include "core/raster/ruler_render.h"
#include "document/curve_pane.h"
#include "docframe/ruler_pictures.h"
#include "document/canvas.h"
#include "document/curvio_doc.h"
#include "framework/docview/document.h"
#include "framework/docview/frame_wnd.h"
#include "framework/docview/splitter_wnd.h"

namespace {

const char kScaleClass[] = "CurvioScaleView";

curvio::PixelRect ToPixels(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// Paint rectangle, client rectangle and edge of a ruler window that has nothing to show.
void PaintPlain(HDC dc, const RECT& paint, const RECT& client) {
    FillRect(dc, &paint, GetSysColorBrush(COLOR_BTNFACE));
    RECT edge = client;
    DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
}

// Only the source's top-left corner is used; the size is that of the paint rectangle. Painting x
// 100 to 300 from a source that starts at 600 copies columns 600 to 799.
void CopyFrom(HDC window, const RECT& paint, HDC picture, const curvio::PixelRect& source) {
    GdiFlush();
    BitBlt(window, paint.left, paint.top, paint.right - paint.left, paint.bottom - paint.top,
           picture, source.left, source.top, SRCCOPY);
}

} // namespace

bool CScaleView::Create(HWND parent, UINT id, CCreateContext* context) {
    if (!RegisterWindowClass(kScaleClass, CS_BYTEALIGNCLIENT, nullptr,
                             LoadCursorA(nullptr, IDC_ARROW), nullptr))
        return false;
    // The document is attached before the window exists, so it is already known when OnCreate runs
    // inside CreateEx; a failed creation detaches it again.
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    if (!CreateEx(0, kScaleClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)))) {
        if (m_pDocument)
            m_pDocument->RemoveView(this);
        return false;
    }
    return true;
}

int CScaleView::OnCreate(CREATESTRUCTA* create) {
    if (CView::OnCreate(create) < 0)
        return -1;
    EnableWindow(m_hWnd, FALSE);
    if (auto* splitter = dynamic_cast<CSplitterWnd*>(FromHandle(GetParent(m_hWnd)))) {
        // The curve pane has to exist by now, as this lookup is not repeated later.
        m_pCurveView = dynamic_cast<CView*>(splitter->GetPane(1, 1));
        // CCurvePane is no window class, so this casts across to another base. If it fails, the
        // document is still reachable through m_pCurveView and the scroll position counts as (0,
        // 0).
        m_pCurve = dynamic_cast<CCurvePane*>(m_pCurveView);
    }
    if (m_pCurve)
        AttachTo(*m_pCurve);
    return 0;
}

void CScaleView::OnSize(UINT, int, int) {
    GetClientRect(m_hWnd, &m_rcClient);
}

void CScaleView::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    CRulerPictures* pictures = Pictures();
    CCurvioDoc* document = CurveDocument();
    // The tests run left to right, so PaintRuler is reached only with both pointers valid.
    if (!pictures || !document || !PaintRuler(dc, paint.rcPaint, *pictures, *document))
        PaintPlain(dc, paint.rcPaint, m_rcClient);
    EndPaint(m_hWnd, &paint);
}

CCurvioDoc* CScaleView::CurveDocument() const {
    return m_pCurveView ? dynamic_cast<CCurvioDoc*>(m_pCurveView->GetDocument()) : nullptr;
}

POINT CScaleView::CurveScroll() const {
    return m_pCurve ? m_pCurve->GetScrollPosition() : POINT{0, 0};
}

CRulerPictures* CScaleView::Pictures() const {
    auto* owner = dynamic_cast<CRulerPictureOwner*>(FromHandle(GetAncestor(m_hWnd, GA_ROOT)));
    CRulerPictures* pictures = owner ? owner->GetRulerPictures() : nullptr;
    return pictures && pictures->IsCreated() ? pictures : nullptr;
}

void CScaleTimeView::AttachTo(CCurvePane& curve) {
    curve.SetTimeRuler(this);
}

bool CScaleTimeView::PaintRuler(HDC dc, const RECT& paint, CRulerPictures& pictures,
                                const CCurvioDoc& document) {
    curvio::CDibPicture& picture = pictures.Time();
    HDC pictureDc = picture.Dc();
    const curvio::CCurvioDocData& data = document.Data();
    const curvio::TimeRulerScale scale{picture.Get().Width(), data.m_zoom, data.m_beatsPerMeasure,
                                       data.m_beatUnit};
    // Measures with the font selected in the picture's DC, the one TextOutA uses below, so the
    // widths agree with the drawn labels.
    const auto textWidth = [pictureDc](const std::string& text) {
        SIZE size{};
        GetTextExtentPoint32A(pictureDc, text.c_str(), static_cast<int>(text.size()), &size);
        return static_cast<int>(size.cx);
    };
    // GDI may still hold batched text for this picture; it must reach the bitmap before the
    // renderer works on the pixels directly.
    GdiFlush();
    const curvio::TimeRulerPaint painted = curvio::RenderTimeRuler(
        picture.Get(), scale, ToPixels(m_rcClient), ToPixels(paint), CurveScroll().x, textWidth);
    for (const curvio::RulerText& label : painted.labels)
        TextOutA(pictureDc, label.rect.left, label.rect.top, label.text.c_str(),
                 static_cast<int>(label.text.size()));
    CopyFrom(dc, paint, pictureDc, painted.source);
    return true;
}

void CScaleValueView::AttachTo(CCurvePane& curve) {
    curve.SetValueRuler(this);
}

void CScaleValueView::OnSize(UINT type, int cx, int cy) {
    // The base call comes first because it refreshes m_rcClient, from which the label rectangle is
    // derived.
    CScaleView::OnSize(type, cx, cy);
    const curvio::PixelRect labels = curvio::ValueRulerLabelRect(ToPixels(m_rcClient));
    m_rcLabels = {labels.left, labels.top, labels.right, labels.bottom};
}

bool CScaleValueView::PaintRuler(HDC dc, const RECT& paint, CRulerPictures& pictures,
                                 const CCurvioDoc& document) {
    curvio::CDibPicture& picture = pictures.Value();
    HDC pictureDc = picture.Dc();
    const int scrollY = CurveScroll().y;
    GdiFlush();
    const curvio::PixelRect source =
        curvio::BeginValueRuler(picture.Get(), ToPixels(paint), scrollY);
    for (const curvio::RulerText& label : curvio::ValueRulerLabels(
             document.Data().m_eventKind, CurrentCanvas().bandTop, ToPixels(m_rcLabels))) {
        RECT r{label.rect.left, label.rect.top, label.rect.right, label.rect.bottom};
        DrawTextA(pictureDc, label.text.c_str(), static_cast<int>(label.text.size()), &r,
                  DT_RIGHT | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    }
    // The labels just drawn have to be in the bitmap before FinishValueRuler works on its pixels.
    GdiFlush();
    curvio::FinishValueRuler(picture.Get(), ToPixels(m_rcClient), scrollY);
    CopyFrom(dc, paint, pictureDc, source);
    return true;
}
