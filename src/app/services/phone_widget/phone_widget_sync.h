#pragma once

namespace velto {

// Publishing the calendar to the phone's home-screen widgets. Nothing is published yet, so it
// asks nothing of its implementations.
class PhoneWidgetSync
{
public:
    virtual ~PhoneWidgetSync() = default;
};

// The publisher the state graph keeps alive; publishing stays off.
class HomeWidgetSync final : public PhoneWidgetSync
{
public:
    [[nodiscard]] bool isPublishing() const { return m_publishing; }

private:
    bool m_publishing = false;
};

} // namespace velto
