/*
 * Streams an Ogg Vorbis file block by block. Clip only checks the path and records it; Open starts
 * a decoder on the file and sizes the block, and Sample calls Decode when a frame lies outside
 * that block. Decode updates blockStart, blockFrames and decoderFrame, which tell Sample what is
 * held and the next call whether to seek.
 */
#include "engine/vorbis_stream.h"

#include "engine/asset_file.h"
#include "engine/log.h"

#include <algorithm>
#include <filesystem>
#include <vorbis/vorbisfile.h>

namespace engine {

std::unique_ptr<AudioClip> VorbisStream::Clip(const std::string& path)
{
    if (const std::optional<std::string> problem = AssetFile::Problem(path)) {
        Log::Error("Cannot load the sound " + path + ": " + *problem);
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::filesystem::path(path).stem().string();
    clip->streamPath = path;
    return clip;
}

VorbisStream::VorbisStream(OpenKey) : file(std::make_unique<OggVorbis_File>()) {}

VorbisStream::~VorbisStream()
{
    ov_clear(file.get());
}

std::unique_ptr<VorbisStream> VorbisStream::Open(const std::string& path)
{
    auto stream = std::make_unique<VorbisStream>(OpenKey{});
    if (ov_fopen(path.c_str(), stream->file.get()) != 0) {
        // ov_fopen clears what it opened when it fails; the destructor's ov_clear is then
        // harmless on the zeroed state it leaves.
        Log::Error("Cannot play the sound " + path + ": it is not an Ogg Vorbis file");
        return nullptr;
    }
    const vorbis_info* info = ov_info(stream->file.get(), -1);
    const ogg_int64_t total = ov_pcm_total(stream->file.get(), -1);
    if (!info || info->channels < 1 || info->rate < 1 || total < 0) {
        Log::Error("Cannot play the sound " + path + ": its Ogg Vorbis headers are damaged");
        return nullptr;
    }
    stream->sampleRate = static_cast<int>(info->rate);
    stream->channels = info->channels;
    stream->frames = total;
    stream->block.resize(static_cast<std::size_t>(kBlockFrames * stream->channels));
    return stream;
}

void VorbisStream::Decode(std::int64_t frame)
{
    // Set before anything can fail, so an early return leaves an empty block and Sample answers
    // with silence.
    blockStart = frame;
    blockFrames = 0;
    if (frame < 0 || frame >= frames) {
        return;
    }
    // After a full block from frame 0 the decoder stands at 2048, so a request for 2048 reads on
    // without a seek.
    if (frame != decoderFrame) {
        if (ov_pcm_seek(file.get(), frame) != 0) {
            return;
        }
        decoderFrame = frame;
    }
    while (blockFrames < kBlockFrames) {
        float** planes = nullptr;
        int section = 0;
        // One call may return fewer frames than asked for, so the loop repeats until the block is
        // full or the data ends.
        const long got = ov_read_float(file.get(), &planes,
                                       static_cast<int>(kBlockFrames - blockFrames), &section);
        if (got == OV_HOLE) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        for (long f = 0; f < got; ++f) {
            for (int c = 0; c < channels; ++c) {
                // The planes are interleaved: in stereo, frame 3 of channel 1 goes to index 7.
                block[static_cast<std::size_t>((blockFrames + f) * channels + c)] = planes[c][f];
            }
        }
        blockFrames += got;
        decoderFrame += got;
    }
}

} // namespace engine
