#pragma once
// The base of the dialogs that edit values of a curve document with Apply, OK and Cancel: Apply
// and OK store the fields in the document's data, let the document take the change (`applied`:
// it checkpoints, rebuilds and redraws) and show the fields again as stored. Apply keeps the
// dialog open; Cancel stores nothing more.
#include "core/document/curve_data.h"
#include "framework/dialogs/dialog.h"

#include <functional>
#include <string>

class CApplyDialog : public CDialogEx {
public:
    CApplyDialog(UINT templateId, HWND parent, curvio::CCurvioDocData& data,
                 std::function<void()> applied);

protected:
    void OnOK() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The fields into the data, and the data into the fields.
    virtual void StoreFields() = 0;
    virtual void ShowFields() = 0;
    // The text of the dialog's control `id`.
    std::string FieldText(int id) const;

    curvio::CCurvioDocData& m_data;

private:
    void Apply();

    std::function<void()> m_applied;
};
