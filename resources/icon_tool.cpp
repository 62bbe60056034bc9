// Build tool: makes the installed icons from the XPM sources, with Qt's
// image classes, and checks icons.
//   icon_tool png  IN.xpm OUT.png [FACTOR]   (FACTOR: each pixel repeated, 1 by default)
//   icon_tool ico  OUT.ico IN.xpm...          (PNG-compressed entries, one per input)
//   icon_tool check FILE.png WIDTH HEIGHT MAX_COLOURS
//   icon_tool header OUT.h NAME IN.xpm...     (C++ arrays NAME<size> of ARGB pixels)
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSet>

#include <cstdio>

namespace {

int Fail(const char* what, const char* file)
{
    std::fprintf(stderr, "icon_tool: %s: %s\n", what, file);
    return 1;
}

QByteArray AsPng(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Keeps the picture's own palette: a PNG with at most as many colours.
QImage Paletted(const QImage& image)
{
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

int MakePng(const char* in, const char* out, int factor)
{
    QImage image(QString::fromLocal8Bit(in));
    if (image.isNull())
        return Fail("cannot read", in);
    if (factor > 1)
        image = image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return Paletted(image).save(QString::fromLocal8Bit(out), "PNG") ? 0 : Fail("cannot write", out);
}

void AppendLittleEndian(QByteArray& data, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        data.append(static_cast<char>((value >> (8 * i)) & 0xFFU));
}

int MakeIco(const char* out, char** inputs, int count)
{
    QList<QByteArray> images;
    QList<QSize> sizes;
    for (int i = 0; i < count; ++i) {
        const QImage image(QString::fromLocal8Bit(inputs[i]));
        if (image.isNull() || image.width() > 256 || image.height() > 256)
            return Fail("cannot read", inputs[i]);
        images.append(AsPng(image.convertToFormat(QImage::Format_ARGB32)));
        sizes.append(image.size());
    }
    QByteArray ico;
    AppendLittleEndian(ico, 0, 2);                                     // reserved
    AppendLittleEndian(ico, 1, 2);                                     // an icon
    AppendLittleEndian(ico, static_cast<quint32>(images.size()), 2);
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        AppendLittleEndian(ico, static_cast<quint32>(sizes[i].width()) & 0xFFU, 1);
        AppendLittleEndian(ico, static_cast<quint32>(sizes[i].height()) & 0xFFU, 1);
        AppendLittleEndian(ico, 0, 1);                                 // no palette
        AppendLittleEndian(ico, 0, 1);                                 // reserved
        AppendLittleEndian(ico, 1, 2);                                 // planes
        AppendLittleEndian(ico, 32, 2);                                // bits per pixel
        AppendLittleEndian(ico, static_cast<quint32>(images[i].size()), 4);
        AppendLittleEndian(ico, offset, 4);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& image : images)
        ico.append(image);
    QFile file(QString::fromLocal8Bit(out));
    if (!file.open(QIODevice::WriteOnly) || file.write(ico) != ico.size())
        return Fail("cannot write", out);
    return 0;
}

int Check(const char* file, int width, int height, int maxColours)
{
    const QImage image(QString::fromLocal8Bit(file));
    if (image.isNull())
        return Fail("cannot read", file);
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x)
            colours.insert(argb.pixel(x, y));
    }
    std::printf("%s: %dx%d, %lld colours\n", file, image.width(), image.height(),
                static_cast<long long>(colours.size()));
    if (image.width() != width || image.height() != height)
        return Fail("wrong size", file);
    if (colours.size() > maxColours)
        return Fail("too many colours", file);
    return 0;
}

// The pictures compiled into the program, so that it decodes nothing at
// start-up: one array of 32-bit ARGB pixels, row by row, for each square
// picture, named after its size.
int MakeHeader(const char* out, const char* name, char** inputs, int count)
{
    QByteArray text = "// Made by icon_tool from the XPM pictures; do not edit.\n#pragma once\n";
    for (int i = 0; i < count; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(inputs[i])).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || image.width() != image.height())
            return Fail("cannot read a square picture from", inputs[i]);
        text += "\ninline constexpr unsigned int " + QByteArray(name) + QByteArray::number(image.width()) + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            text += "\n   ";
            for (int x = 0; x < image.width(); ++x)
                text += " 0x" + QByteArray::number(image.pixel(x, y), 16).rightJustified(8, '0') + "U,";
        }
        text += "\n};\n";
    }
    QFile file(QString::fromLocal8Bit(out));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return Fail("cannot write", out);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const QByteArray command = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (command == "png" && (argc == 4 || argc == 5))
        return MakePng(argv[2], argv[3], argc == 5 ? QByteArray(argv[4]).toInt() : 1);
    if (command == "ico" && argc >= 4)
        return MakeIco(argv[2], argv + 3, argc - 3);
    if (command == "check" && argc == 6)
        return Check(argv[2], QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toInt());
    if (command == "header" && argc >= 5)
        return MakeHeader(argv[2], argv[3], argv + 4, argc - 4);
    std::fprintf(stderr,
                 "usage: icon_tool png IN OUT [FACTOR] | ico OUT IN... | check FILE W H COLOURS | header OUT NAME IN...\n");
    return 2;
}
