// The whole-process print that bench_print times against the bare QPdfWriter anchor: opens a data folder,
// takes a stored quotation into w明細 and the print state as the print dispatch does, and writes its PDF
// on the A4 plain layout, or with K352 on the pre-printed form (its print rows rebuilt first).
// Usage: printquote DATA_FOLDER/ NUMBER OUT.pdf [MA4|K352]
#include "platform/report/ReportError.h"
#include "platform/report/ReportOutput.h"
#include "platform/text/DateFormat.h"
#include "printing/PrintData.h"
#include "printing/PrintRowStore.h"
#include "printing/reports/Rpt見積書A401.h"
#include "printing/reports/rpt見積書352.h"
#include "quotation/model/LineTable.h"
#include "quotation/model/QuotationStore.h"
#include "shell/Fonts.h"
#include "shell/ModKestM.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 4)
        return 2;
    installFontSubstitutions();
    ModKestM state;
    state.SetPaths(QString::fromLocal8Bit(argv[1]));
    try {
        state.OpenDatabases();
        if (const std::optional<Settings> settings = SettingsStore::read(state.DataDB, Settings::cleared()))
            static_cast<Settings &>(state) = *settings;
        std::optional<Quotation> quotation = QuotationStore(state).load(QByteArray(argv[2]).toInt());
        if (!quotation)
            return 3;
        LineTable lines(state.WorkDB);
        lines.reset();
        lines.fill(quotation->lines);
        if (const std::optional<QDate> date = quotation->日付.toDate())
            quotation->日付表示 = DateFormat::format(*date, state.Cfg年号 == u"和暦" ? u"gggee年mm月dd日"_s
                                                                                     : u"yyyy年mm月dd日"_s);
        PrintData::copyHeader(state, *quotation, state.Cfg自社情報, true);
        state.PrnLineNum = std::int16_t(PrintData::filledLineCount(lines.read()));
        const bool k352 = argc > 4 && QByteArray(argv[4]) == "K352";
        if (k352)
            PrintRowStore(state.WorkDB).rebuild(state, state);
        state.PrnFormNo = Value(state.Read印刷フォーム(k352 ? u"K352"_s : u"MA4"_s));
        const std::unique_ptr<Report> report =
            k352 ? std::unique_ptr<Report>(std::make_unique<rpt見積書352>(state))
                 : std::unique_ptr<Report>(std::make_unique<Rpt見積書A401>(state));
        ReportOutput::writePdf(report->run(), QString::fromLocal8Bit(argv[3]));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
