#include "LayoutData.h"

TLayoutData LayoutData;
