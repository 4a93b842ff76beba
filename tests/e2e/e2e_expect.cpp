#include "e2e_expect.h"

#include "core/document/curve_ops.h"
#include "core/document/cvd_file.h"
#include "e2e_process.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace e2e {

using curvio::CCurvioDocData;
using curvio::EventKind;

namespace {
const std::string kCli = WindowsPath(CURVIO_CLI_EXE);
} // namespace

CCurvioDocData MakeDocument(const KindCase& k) {
    CCurvioDocData data;
    data.m_eventKind = k.kind;
    data.m_channel = static_cast<std::uint8_t>(k.channel);
    data.m_paramLabel = k.label;
    data.m_step = 0.1;
    data.m_zoom = 1.0;
    const int bandTop = 10;
    curvio::AddFirstPoint(data, bandTop);
    curvio::AddLinePoint(data, {240, bandTop + 20}, bandTop);
    curvio::AddBezierSegment(data, {300, bandTop + 120}, {420, bandTop}, {600, bandTop + 64},
                             bandTop);
    return data;
}

const KindCase kKinds[5] = {
    {EventKind::PitchWheel, "", 0},     {EventKind::ChannelPressure, "", 9},
    {EventKind::ControlChange, "7", 3}, {EventKind::Rpn, "300", 15},
    {EventKind::Nrpn, "1:2", 1},
};

namespace {
std::string Param(const KindCase& k) {
    return k.label[0] ? std::string(k.label) : "0";
}

std::string Thin(std::uint32_t tolerance) {
    return tolerance ? " --thin " + std::to_string(tolerance) : std::string();
}

} // namespace

std::string WriteDocument(const KindCase& k, const std::string& path) {
    const std::vector<std::uint8_t> bytes = curvio::WriteCurvioDocData(MakeDocument(k));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

std::vector<std::string> ExpectedEvents(const KindCase& k, const std::string& doc, int track,
                                        bool smfOrder, std::uint32_t thin) {
    const std::optional<std::string> out =
        RunForOutput(Quote(kCli) + " events " + Quote(doc) + " --param " + Param(k) + Thin(thin));
    EXPECT_TRUE(out);
    int parameter = 0;
    if (const std::string p = Param(k); p.find(':') != std::string::npos)
        parameter =
            std::stoi(p.substr(0, p.find(':'))) * 128 + std::stoi(p.substr(p.find(':') + 1));
    else
        parameter = std::stoi(p);
    std::vector<std::string> lines;
    std::istringstream in(out.value_or(""));
    long long tick = 0, value = 0;
    while (in >> tick >> value) {
        const std::string prefix = "event " + std::to_string(track) + " " + std::to_string(tick) +
                                   " " + std::to_string(k.channel) + " ";
        auto control = [&](int number, long long v) {
            lines.push_back(prefix + "CONTROL " + std::to_string(number) + " " + std::to_string(v));
        };
        switch (k.kind) {
        case EventKind::PitchWheel:
            lines.push_back(prefix + "WHEEL " + std::to_string(value));
            break;
        case EventKind::ChannelPressure:
            lines.push_back(prefix + "CHANAFT " + std::to_string(value));
            break;
        case EventKind::ControlChange:
            control(parameter, value);
            break;
        default: {
            const int lsb = k.kind == EventKind::Rpn ? 100 : 98;
            if (smfOrder) {
                control(lsb + 1, parameter >> 7);
                control(lsb, parameter & 0x7F);
                control(6, value >> 7);
                control(38, value & 0x7F);
            } else {
                control(38, value & 0x7F);
                control(6, value >> 7);
                control(lsb, parameter & 0x7F);
                control(lsb + 1, parameter >> 7);
            }
        }
        }
    }
    EXPECT_FALSE(lines.empty());
    return lines;
}

std::vector<std::uint8_t> ExpectedImage(const KindCase& k, const std::string& doc,
                                        const std::string& out, std::uint32_t thin) {
    EXPECT_TRUE(RunForOutput(Quote(kCli) + " smf " + Quote(doc) + " --param " + Param(k) +
                             Thin(thin) + " -o " + Quote(out)));
    return ReadBytes(out);
}

} // namespace e2e
