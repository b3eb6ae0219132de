// Pictures: shared, immutable handles compared by identity, never by pixels.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <map>
#include <memory>

namespace vx {

// One vector picture of the game's resources. Its pixels are rendered the first
// time something paints it, and kept for the rest of the run.
class Asset {
public:
    Asset(QString path, QSize size) : path_(std::move(path)), size_(size) {}
    const QString& path() const { return path_; }
    QSize size() const { return size_; } // natural size in pixels
    // Pixels at the given size in device pixels; rendered once per size.
    const QImage& pixels(QSize devicePixels) const;
    // Whether the picture, drawn at its natural size, shows at that pixel: a
    // pixel less than a quarter opaque is taken for the background behind it.
    bool showsAt(int x, int y) const;

private:
    QString path_;
    QSize size_;
    mutable std::map<std::pair<int, int>, QImage> cache_;
};

// A handle on a picture. Two handles are the same picture only if they are the
// same handle: each control loading an asset gets its own, and giving a control
// another's picture copies the handle. The default handle is the empty picture.
class Picture {
public:
    Picture() = default;
    bool isNull() const { return !handle_; }
    bool operator==(const Picture& o) const { return handle_ == o.handle_; }
    bool operator!=(const Picture& o) const { return handle_ != o.handle_; }
    const Asset* asset() const { return handle_ ? handle_->asset.get() : nullptr; }
    QSize sizePx() const { return handle_ ? handle_->asset->size() : QSize(); }

private:
    friend class AssetStore;
    struct Handle {
        std::shared_ptr<const Asset> asset;
    };
    explicit Picture(std::shared_ptr<const Asset> a)
        : handle_(std::make_shared<const Handle>(Handle{std::move(a)})) {}
    std::shared_ptr<const Handle> handle_;
};

// The game's pictures by resource path. Reading a picture's size only looks at the
// header of its file; nothing is rasterised until it is painted.
class AssetStore {
public:
    // A fresh handle on the asset (a new picture for identity purposes).
    Picture load(const QString& path);
    std::shared_ptr<const Asset> asset(const QString& path);
    static QSize readSvgSize(const QByteArray& data);

private:
    std::map<QString, std::shared_ptr<const Asset>> assets_;
};

} // namespace vx
