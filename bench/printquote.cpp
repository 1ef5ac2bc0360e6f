// The whole-process print that bench_print times against the bare QPdfWriter anchor: opens a data folder,
// takes a stored quotation into w明細 and the print state as the print dispatch does, and writes its PDF
// on the layout of KEY: MA4 (A4 plain, the default), MA4B, MA4C, MA5, MB5, or K352 for the pre-printed
// form (its print rows rebuilt first). Usage: printquote DATA_FOLDER/ NUMBER OUT.pdf [KEY]
#include "PrintLayouts.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportOutput.h"
#include "platform/text/DateFormat.h"
#include "printing/PrintData.h"
#include "printing/PrintRowStore.h"
#include "quotation/model/LineTable.h"
#include "quotation/model/QuotationStore.h"
#include "shell/Fonts.h"
#include "shell/ModKestM.h"

#include <QGuiApplication>

#include <cstdio>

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
        const QString key = argc > 4 ? QString::fromLocal8Bit(argv[4]) : u"MA4"_s;
        const std::unique_ptr<Report> report = createLayout(key, state);
        if (!report)
            return 2;
        if (key == u"K352")
            PrintRowStore(state.WorkDB).rebuild(state, state);
        state.PrnFormNo = Value(state.Read印刷フォーム(key));
        ReportOutput::writePdf(report->run(), QString::fromLocal8Bit(argv[3]));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
