#pragma once
// The toolbar controls' way into a curve document: its data, an undo step when a control asks
// for one, the screen geometry again when the mapping changed, and a redraw of its views.
#include "document/curvio_doc.h"
#include "mainframe/toolbar_document.h"

class CCurveDocToolbarLink : public IToolbarDocument {
public:
    explicit CCurveDocToolbarLink(CCurvioDoc& document) : m_document(document) {}
    curvio::CCurvioDocData& ToolbarData() override { return m_document.Data(); }
    void ToolbarDataChanged(bool checkpoint, bool geometry) override;

private:
    CCurvioDoc& m_document;
};
