/*
 * Passes a toolbar change to the document, rebuilding the geometry first so that the views redraw
 * from current positions.
 */
#include "mainframe/curve_doc_link.h"

#include "core/document/curve_ops.h"

void CCurveDocToolbarLink::ToolbarDataChanged(bool checkpoint, bool geometry) {
    if (geometry)
        curvio::RebuildGeometry(m_document.Data(), CCurvioDoc::BandTop());
    if (checkpoint)
        m_document.Checkpoint(true);
    m_document.UpdateAllViews(nullptr);
}
