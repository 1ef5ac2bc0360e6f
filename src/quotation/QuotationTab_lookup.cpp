// The customer and postal lookups, through the lookup libraries.
#include "QuotationTab.h"

void QuotationTab::connectLookupButtons() {}
void QuotationTab::lookUpCustomer() {}
void QuotationTab::lookUpPostalCode() {}
