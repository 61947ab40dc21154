#pragma once

#include "data/database/local_database.h"
#include "providers/data/data_providers.h"
#include "support/gui/screen_fixture.h"
#include "support/settle.h"
#include "support/temp_app_data.h"

#include <QTest>

#include <memory>

namespace velto::test {

// The window over the program's own local store, in a fresh data folder: settling lets the store's
// writes and re-reads on its own thread reach the views, and the store lets go of its file before
// the folder goes.
class LocalStoreScreenTest : public ScreenTest
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    void TearDown() override
    {
        closeWindow();
        if (!m_container)
            return;
        const std::weak_ptr<LocalDatabase> database = m_container->read(databaseProvider);
        m_container.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return database.expired(); }));
    }

    void settle() override
    {
        ScreenTest::settle();
        if (!m_container)
            return;
        test::settle(*m_container->read(databaseProvider));
        ScreenTest::settle();
    }

    TempAppData m_data;
};

} // namespace velto::test
