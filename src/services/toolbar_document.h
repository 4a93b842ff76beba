#pragma once
// What the main frame's toolbar controls need of the active curve document: its data to show
// and change, and a notice after a control changed it.
#include "core/document/curve_data.h"

class IToolbarDocument {
public:
    virtual ~IToolbarDocument() = default;
    virtual curvio::CCurvioDocData& ToolbarData() = 0;
    // After a control changed the data: `checkpoint` asks for an undo step, `geometry` says
    // that the canvas mapping changed (zoom, time base); the views redraw either way.
    virtual void ToolbarDataChanged(bool checkpoint, bool geometry) = 0;
};
