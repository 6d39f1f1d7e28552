/*
 * Decodes a whole file as UTF-8 and hands the text over synchronously, after setting the flag so
 * the callback can read it.
 */
#include "utils/ReadData.h"

#include <QFile>

namespace utils {

void ReadData::read(const QString& file, const Callback& callback, bool* ok)
{
    QFile in(file);
    const bool opened = in.open(QIODevice::ReadOnly);
    const QString text = opened ? QString::fromUtf8(in.readAll()) : QString();
    if (ok)
        *ok = opened && in.error() == QFileDevice::NoError;
    in.close();
    if (callback)
        callback(text);
}

} // namespace utils
