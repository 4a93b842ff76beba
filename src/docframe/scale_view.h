#pragma once
// The rulers beside the curve view and the plain box in the splitter's top-left corner. They
// take no input (their windows are disabled) and never scroll by themselves: they paint the
// part of the shared ruler picture that the curve view shows, which invalidates them when it
// scrolls. The curve view is the pane (1, 1) of the same splitter, created before them.
#include "framework/docview/view.h"

class CCurvePane;
class CCurvioDoc;
class CRulerPictures;

// The corner box, and the base of both rulers.
class CScaleView : public CView {
public:
    bool Create(HWND parent, UINT id, CCreateContext* context) override;
    const RECT& ClientRect() const { return m_rcClient; }

protected:
    int OnCreate(CREATESTRUCTA* create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;

    // A ruler makes itself known to the curve view it measures.
    virtual void AttachTo(CCurvePane&) {}
    // Draws the ruler's part of its shared picture for `paint` and copies it into `dc`; false
    // paints the plain box, as the corner box always does.
    virtual bool PaintRuler(HDC, const RECT&, CRulerPictures&, const CCurvioDoc&) { return false; }

    // The curve view of the same splitter, its document and its scroll position; the shared
    // pictures of the top-level window. Null (or the origin) when there is none.
    CCurvePane* CurvePane() const { return m_pCurve; }
    CCurvioDoc* CurveDocument() const;
    POINT CurveScroll() const;
    CRulerPictures* Pictures() const;

    RECT m_rcClient{};
    CView* m_pCurveView = nullptr;
    CCurvePane* m_pCurve = nullptr; // the same view, when it scrolls
};

class CScaleTimeView : public CScaleView {
protected:
    void AttachTo(CCurvePane& curve) override;
    bool PaintRuler(HDC dc, const RECT& paint, CRulerPictures& pictures,
                    const CCurvioDoc& document) override;
};

class CScaleValueView : public CScaleView {
public:
    const RECT& LabelRect() const { return m_rcLabels; }

protected:
    void AttachTo(CCurvePane& curve) override;
    void OnSize(UINT type, int cx, int cy) override;
    bool PaintRuler(HDC dc, const RECT& paint, CRulerPictures& pictures,
                    const CCurvioDoc& document) override;

private:
    RECT m_rcLabels{};
};
