/*
 * Converts sound between buffers of interleaved floats and file formats: Ogg Vorbis both ways, and
 * 16-bit WAV for writing. The encoders build the whole file in a string and leave storing it to
 * the caller. For Ogg, libvorbis turns blocks of sound into packets and libogg gathers those into
 * pages. The loop point travels as a comment tag in the headers, ahead of the audio, and the
 * decoder reads it back.
 */
#include "content/sound_file.h"

#include <cstring>

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include "content/source.h"

namespace squeeze::content {
namespace {

// Transparent for soft sounds, and a tenth of the size of WAV.
constexpr float kQuality = 0.5f;
constexpr int kBlockFrames = 4096;
// The same bytes for the same sound, so that a rebuild changes nothing.
constexpr int kStreamSerial = 0x5A11;

void Append(std::string& bytes, const ogg_page& page) {
  bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
  bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Writes the number's bytes as they lie in memory, so the argument's type sets the width of the
// field, and the order is WAV's on a little-endian machine.
template <class Number>
void AppendNumber(std::string& bytes, Number number) {
  bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

}  // namespace

std::string EncodeOgg(const SoundBuffer& sound) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, sound.channels, kSampleRate, kQuality) != 0) {
    throw SourceError("the sound encoder does not start");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  if (sound.Loops()) {
    // Must come before the headers are made below, because the second of them carries the
    // comments.
    vorbis_comment_add_tag(&comment, "LOOPSTART", std::to_string(sound.loopStart).c_str());
  }
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, kStreamSerial);

  std::string bytes;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  // Flushing, rather than waiting for full pages, ends the headers' last page here: Vorbis audio
  // has to begin on a fresh one.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) Append(bytes, page);

  const int64_t frames = sound.Frames();
  // Runs once more after the last frame, to end the stream. 10000 frames go as 4096, 4096 and
  // 1808; then count is 10000 - 12288, below zero, and the loop stops after the encoder has been
  // told. An empty sound goes straight to that last step.
  for (int64_t done = 0;; done += kBlockFrames) {
    const int count = static_cast<int>(std::min<int64_t>(kBlockFrames, frames - done));
    if (count > 0) {
      float** channels = vorbis_analysis_buffer(&dsp, count);
      for (int i = 0; i < count; ++i) {
        for (int c = 0; c < sound.channels; ++c) {
          channels[c][i] = sound.values[(done + i) * sound.channels + c];
        }
      }
    }
    // Writing 0 frames marks the end of the sound, which makes the encoder give out the blocks it
    // still holds back.
    vorbis_analysis_wrote(&dsp, std::max(count, 0));
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) Append(bytes, page);
      }
    }
    if (count <= 0) break;
  }
  while (ogg_stream_flush(&stream, &page) != 0) Append(bytes, page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return bytes;
}

SoundBuffer DecodeOgg(const Path& file) {
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) Place{file}.Fail("this is not Ogg Vorbis");
  SoundBuffer sound;
  sound.channels = ov_info(&ogg, -1)->channels;
  // Without the tag loopStart stays -1, so the sound does not loop.
  if (const char* loopStart = vorbis_comment_query(ov_comment(&ogg, -1), "LOOPSTART", 0)) {
    sound.loopStart = std::atoll(loopStart);
  }
  sound.values.reserve(ov_pcm_total(&ogg, -1) * sound.channels);
  for (;;) {
    float** channels;
    int section;
    // A call may give fewer frames than asked for, so a short count is not the end; zero or less
    // is.
    const long count = ov_read_float(&ogg, &channels, kBlockFrames, &section);
    if (count <= 0) break;
    for (long i = 0; i < count; ++i) {
      for (int c = 0; c < sound.channels; ++c) sound.values.push_back(channels[c][i]);
    }
  }
  // Also closes the file that ov_fopen opened.
  ov_clear(&ogg);
  return sound;
}

std::string EncodeWav(const SoundBuffer& sound) {
  const auto dataBytes = static_cast<uint32_t>(sound.values.size() * 2);
  const auto channels = static_cast<uint16_t>(sound.channels);
  std::string bytes = "RIFF";
  // The size of what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
  // chunk's header, then the samples.
  AppendNumber(bytes, 36 + dataBytes);
  bytes += "WAVEfmt ";
  AppendNumber(bytes, uint32_t{16});
  AppendNumber(bytes, uint16_t{1});
  AppendNumber(bytes, channels);
  AppendNumber(bytes, uint32_t{kSampleRate});
  // Bytes a second, then bytes a frame: for stereo, 176400 and 4.
  AppendNumber(bytes, static_cast<uint32_t>(kSampleRate * channels * 2));
  AppendNumber(bytes, static_cast<uint16_t>(channels * 2));
  AppendNumber(bytes, uint16_t{16});
  bytes += "data";
  AppendNumber(bytes, dataBytes);
  for (const float value : sound.values) {
    // Clamped first, since a value past full scale would not fit 16 bits. 1 becomes 32767, -1
    // becomes -32767 and 0.5 becomes 16384.
    AppendNumber(bytes, static_cast<int16_t>(std::lround(std::clamp(value, -1.f, 1.f) * 32767)));
  }
  return bytes;
}

}  // namespace squeeze::content
