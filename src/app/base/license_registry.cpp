#include "license_registry.h"

namespace velto {

LicenseRegistry &licenseRegistry()
{
    static LicenseRegistry registry;
    return registry;
}

} // namespace velto
