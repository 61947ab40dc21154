/*
 * Overwrites random bytes of a picture, decodes the damaged copy and counts refusals. Exceptions
 * other than ImageFormatError are not caught, so they reach the calling test and fail it.
 */
#include "damaged_pictures.h"

#include "images/image_format_error.h"
#include "images/picture_limits.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace velto::test {

void expectReadOrRefused(const QByteArray &picture, const std::function<QImage(const QByteArray &)> &decode)
{
    constexpr int kRounds = 400;
    constexpr int kChangesPerRound = 3;
    QRandomGenerator random(26);
    int refused = 0;
    for (int round = 0; round < kRounds; ++round) {
        QByteArray damaged = picture;
        // Positions can repeat and a byte can be replaced by its own value, so a round changes at
        // most three bytes.
        for (int change = 0; change < kChangesPerRound; ++change)
            damaged[random.bounded(damaged.size())] = char(random.bounded(256));
        try {
            const QImage image = decode(damaged);
            EXPECT_FALSE(image.isNull()) << "round " << round;
            EXPECT_LE(qint64(image.width()) * image.height(), kMaxPixels) << "round " << round;
        } catch (const ImageFormatError &) {
            ++refused;
        }
    }
    // Damage somewhere in the headers is always among so many rounds.
    EXPECT_GT(refused, 0);
}

} // namespace velto::test
