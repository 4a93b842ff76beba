#pragma once
// The choice of one instrument of a multi-instrument plug-in: a row per channel that has an
// instrument (its name, or the plug-in's for a nameless one, and the channel 1-16). OK takes the
// chosen row's names into the setup's models.
#include "core/instruments/instrument_models.h"
#include "core/instruments/instrument_setup.h"
#include "framework/dialogs/dialog.h"
#include "instruments/plugin_interfaces.h"

#include <string>
#include <vector>

class CPluginChannelDialog : public CDialogEx {
public:
    CPluginChannelDialog(HWND parent, ISynthMultiInstrument& plugin, std::string pluginName,
                         curvio::InstrumentModels& models,
                         const curvio::InstrumentSetupTexts& texts);
    ~CPluginChannelDialog();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnDialogMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    HWND List() const;

    ISynthMultiInstrument& m_plugin;
    std::string m_pluginName;
    curvio::InstrumentModels& m_models;
    const curvio::InstrumentSetupTexts& m_texts;
    // The channels' instruments, one reference each, in the order of the rows.
    std::vector<ISynthChannelInstrument*> m_instruments;
};
