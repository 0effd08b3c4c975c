#pragma once
// An image object: a picture (a whole BMP file image of any depth, possibly run-length
// compressed) stretched into the object rectangle, turned by the record's rotation field
// (0, 90, 180, 270 degrees clockwise as seen), drawn by copy or, in transparency mode, by AND.

#include "imaging/Bitmap.h"
#include "logo/ObElement.h"

namespace vrn {

class CObImage : public CObElement {
public:
    CObImage() = default;
    explicit CObImage(const ElementRecord& record) : CObElement(record) {}

    const char* GetRuntimeClass() const override { return "CObImage"; }

    // Element record, u32 picture size, picture bytes.
    bool Serialize(ArchiveWriter& out) const override;
    // Reads the size and the picture. Without memory for it the unreadable-image message is
    // shown and the object keeps no picture (size 0).
    LoadResult Serialize(ArchiveReader& in) override;

    void CopyFrom(const CObElement& source) override;
    bool CopyFrom(std::span<const std::uint8_t> entry, std::uint32_t& cursor) override;

    void ReleaseData() override;
    // 0 when drawn (or nothing sound to draw); 8 when memory for the pixels cannot be had
    // (after the insufficient-memory message), so that the view can lower its zoom.
    int Draw(const DrawDevice& device) override;
    void SetProperty(int code, std::span<const std::uint8_t> value) override;
    using CObElement::SetProperty;
    std::int64_t GetProperty(int code, std::span<std::uint8_t> buffer = {}) const override;

    // Takes `picture` when the object holds none (an empty one: keep the current picture),
    // reads its headers, sets the rectangle and builds the turned picture for a rotation of
    // 90, 180 or 270. 1 when the object has a picture afterwards, 0 otherwise. Every Qt
    // device stretches pictures itself, so no device bitmap is ever needed here.
    int PrepareImage(Bitmap picture, const LogoRect& rect, const DrawDevice* device = nullptr);

    const Bitmap& picture() const { return picture_; }
    // The turned picture, empty when the rotation is 0 or the picture cannot be turned.
    const Bitmap& rotatedPicture() const { return rotated_; }
    std::uint32_t pictureSize() const { return static_cast<std::uint32_t>(picture_.size()); }
    std::int32_t pictureWidth() const { return header_.width; }
    std::int32_t pictureHeight() const { return header_.height; }
    std::uint16_t bitCount() const { return header_.bitCount; }

private:
    void TakePictureHeaders();

    Bitmap picture_;
    Bitmap rotated_;
    BitmapHeader header_;
};

// The picture as 32-bit pixels, upright; null when its headers do not describe pixels that
// are there, or when memory for them cannot be had (then `outOfMemory` is set).
QImage PictureToImage(const Bitmap& picture, bool* outOfMemory = nullptr);

}  // namespace vrn
