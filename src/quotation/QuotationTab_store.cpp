// Saving, deleting, loading and stepping through stored quotations.
#include "QuotationTab.h"

void QuotationTab::connectStoreButtons() {}
bool QuotationTab::EntryCheck() { return false; }
void QuotationTab::Entry見積書() {}
void QuotationTab::AutoEntry顧客マスタ(const QString &) {}
void QuotationTab::AutoEntry商品() {}
void QuotationTab::AutoEntry見積条件() {}
void QuotationTab::Delete見積書() {}
void QuotationTab::Read見積書() {}
bool QuotationTab::Read見積書ヘッダ() { return false; }
void QuotationTab::leaveNumberBox() {}
