#pragma once

// Engine-private: how the layers of a navigation tile are stored, shared by the baker and the game.

#include <cstring>

#include <DetourTileCacheBuilder.h>

namespace squeeze {

// Runs of equal bytes, as (count, byte) pairs. Layers are mostly flat ground, which this shrinks well.
struct TilePacking final : dtTileCacheCompressor {
  int maxCompressedSize(const int bufferSize) override { return bufferSize * 2; }

  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override {
    int out = 0;
    for (int i = 0; i < bufferSize;) {
      int run = 1;
      while (i + run < bufferSize && run < 255 && buffer[i + run] == buffer[i]) ++run;
      if (out + 2 > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
      compressed[out++] = static_cast<unsigned char>(run);
      compressed[out++] = buffer[i];
      i += run;
    }
    *compressedSize = out;
    return DT_SUCCESS;
  }

  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                      const int maxBufferSize, int* bufferSize) override {
    int out = 0;
    for (int i = 0; i + 1 < compressedSize; i += 2) {
      const int run = compressed[i];
      if (out + run > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
      std::memset(buffer + out, compressed[i + 1], run);
      out += run;
    }
    *bufferSize = out;
    return DT_SUCCESS;
  }
};

}  // namespace squeeze
