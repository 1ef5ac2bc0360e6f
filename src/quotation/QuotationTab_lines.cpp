// Line insertion and deletion, and subtotal lines: the hundred lines rebuilt through w明細ソート.
#include "QuotationTab.h"

void QuotationTab::connectLineButtons() {}
void QuotationTab::InsertLine() {}
void QuotationTab::LineDelete() {}
void QuotationTab::Create小計() {}
