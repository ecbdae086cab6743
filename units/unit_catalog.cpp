#include "units/unit_catalog.h"

namespace numora {

UnitCatalog unit_catalog;
UnitSelection unit_selection;

}  // namespace numora
