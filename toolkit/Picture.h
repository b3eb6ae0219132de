// Pictures: shared, immutable handles compared by identity, never by pixels.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vx {

using Raster = std::shared_ptr<const QImage>;

// One vector picture of the game's resources. Its source stays with the
// program; its pixels at a size are rendered when something paints it there, and
// kept only while they are needed: while a shown window holds them (see
// RasterHold), and among the latest drawn within a budget of bytes
// (setRasterBudget), so that a scene shown again soon is not rendered again.
class Asset {
public:
    Asset(QString path, QSize size) : path_(std::move(path)), size_(size) {}
    const QString& path() const { return path_; }
    QSize size() const { return size_; } // natural size in pixels
    // Pixels at the given size in device pixels, rendered if nobody keeps them.
    Raster raster(QSize devicePixels) const;
    QImage pixels(QSize devicePixels) const { return *raster(devicePixels); }

    // The bytes of rasters kept when no window holds them (the latest drawn first).
    static void setRasterBudget(std::size_t bytes);
    static std::size_t rasterBudget();
    // Every raster still alive, held or kept: what the pictures cost in memory now.
    static std::size_t rasterBytes();
    // Whether the picture, drawn at its natural size, shows at that pixel: a
    // pixel less than a quarter opaque is taken for the background behind it.
    bool showsAt(int x, int y) const;

private:
    QString path_;
    QSize size_;
    mutable std::map<std::pair<int, int>, std::weak_ptr<const QImage>> rasters_;
    // What showsAt reads, made at its first question: a bit for each pixel at
    // the natural size, set where the picture shows.
    mutable std::vector<bool> hitMask_;
    mutable QSize hitSize_;
};

// The rasters a window has drawn with since its last whole repaint: kept while it
// shows, so that what it draws again costs no rendering; let go when it hides or
// is drawn whole again (a size no longer used goes with it).
class RasterHold {
public:
    void keep(const Raster& r) {
        if (r && std::size_t(r->sizeInBytes()) <= largest_) held_.try_emplace(r.get(), r);
    }
    void clear() { held_.clear(); }
    std::size_t size() const { return held_.size(); }
    // Rasters larger than this are not kept (drawn again when needed).
    void setLargest(std::size_t bytes) { largest_ = bytes; }
    std::size_t largest() const { return largest_; }

private:
    std::unordered_map<const QImage*, Raster> held_;
    std::size_t largest_ = std::size_t(-1);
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
