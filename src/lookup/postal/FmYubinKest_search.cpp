// The dictionary searches of the postal dialog.
#include "FmYubinKest.h"

// Not built yet: the code and reading searches of the dictionary. The grid keeps its rows.
void FmYubinKest::Seek郵便番号()
{
}

void FmYubinKest::Seek市町村かな(int)
{
}
