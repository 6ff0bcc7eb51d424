/*
 * Sorts incoming quads into few draw batches while keeping the order wherever areas overlap. Each
 * addition searches down from the newest batch for one to join and opens a new one on top if none
 * will do. Clearing empties the batches but keeps their memory for the next round.
 */
#include "platform/render/batcher.h"

namespace platform {
namespace {

// These two keep the search for a batch cheap however crowded the screen is.
constexpr size_t kMaxBatchesPassed = 24;
constexpr size_t kMaxPieces = 64;

bool covers(const Batcher::Batch& batch, const Bounds& area) {
    return batch.extent.overlaps(area) &&
           std::ranges::any_of(batch.pieces, [&](const Bounds& piece) { return piece.overlaps(area); });
}

}  // namespace

void Batcher::add(std::span<const Quad> quads, const Bounds& extent, const Material& material, const Bounds& clip) {
    Batch* found = findBatch(quads.size(), extent, material, clip);
    Batch& batch = found ? *found : startBatch(material, clip);
    batch.quads.insert(batch.quads.end(), quads.begin(), quads.end());
    batch.extent.include(extent);
    if (batch.pieces.size() < kMaxPieces) {
        batch.pieces.push_back(extent);
    } else {
        // Past 64 pieces the last one grows instead. A coarser cover can only prevent a merge,
        // never allow a wrong one.
        batch.pieces.back().include(extent);
    }
}

void Batcher::clear() {
    for (Batch& batch : std::span(m_batches).first(m_count)) {
        batch.quads.clear();
        batch.pieces.clear();
        batch.textureHold = nullptr;
        batch.shaderHold = nullptr;
    }
    m_count = 0;
}

Batcher::Batch* Batcher::findBatch(size_t quadCount, const Bounds& extent, const Material& material,
                                   const Bounds& clip) {
    const auto suits = [&](const Batch& batch) {
        return batch.material == material && batch.clip == clip && batch.quads.size() + quadCount <= kMaxQuads;
    };
    // With 30 batches the search stops at index 6; with 24 or fewer, at 0.
    size_t earliest = m_count - std::min(m_count, kMaxBatchesPassed);
    // Skips to the lowest batch that suits. If none does, the loop below has nothing to visit and
    // the result is null.
    while (earliest < m_count && !suits(m_batches[earliest]))
        ++earliest;

    // The further down the quads sink, the more batches stay open to what is drawn over them.
    Batch* found = nullptr;
    for (size_t index = m_count; index-- > earliest;) {
        Batch& batch = m_batches[index];
        if (suits(batch)) found = &batch;
        // A batch that overlaps may still be joined, as its quads are drawn in order, but nothing
        // beneath it may.
        if (index == earliest || covers(batch, extent)) break;
    }
    return found;
}

Batcher::Batch& Batcher::startBatch(const Material& material, const Bounds& clip) {
    // May move the whole vector, so pointers to batches do not survive this call.
    if (m_count == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_count++];
    batch.material = material;
    batch.clip = clip;
    // Clearing leaves the old extent in place, and it would block merges here.
    batch.extent = {};
    batch.textureHold = material.texture;
    batch.shaderHold = material.shader;
    return batch;
}

}  // namespace platform
