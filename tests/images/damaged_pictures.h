#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>

namespace velto::test {

// Changes a few bytes of the picture at random (with a fixed seed), many times over, and expects
// each damaged copy to decode into a picture within the limits or to be refused with
// ImageFormatError; anything else fails the test.
void expectReadOrRefused(const QByteArray &picture, const std::function<QImage(const QByteArray &)> &decode);

} // namespace velto::test
