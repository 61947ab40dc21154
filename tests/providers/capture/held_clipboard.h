#pragma once

#include "services/system/system_sharers.h"

#include <optional>

namespace velto::test {

// A clipboard the test fills.
class HeldClipboard final : public ClipboardImageFacility
{
public:
    [[nodiscard]] std::optional<QByteArray> imageBytes() override { return bytes; }

    std::optional<QByteArray> bytes;
};

} // namespace velto::test
