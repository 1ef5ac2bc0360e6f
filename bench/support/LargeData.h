#pragma once
// Synthetic rows for the benchmarks' large data files, made as ../shared/perf/gen.sh makes them:
// customers 顧客00000…, products 商品00000…, quotations stored out of number order (a quotation saved
// again moves to the end) over ten years of dates, each with the same number of lines.
class Database;
class QWidget;

struct LargeData {
    int quotations = 0;
    int customers = 0;
    int products = 0;
    int lines = 0; // per quotation
};

// Adds the rows to a data file, in one transaction; the counter takes the highest number.
void fillLargeData(Database &data, const LargeData &sizes);

// Paints what the window has pending now, as the event loop does once the work it waits for is done.
void paintNow(QWidget *window);
