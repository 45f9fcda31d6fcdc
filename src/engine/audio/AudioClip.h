#pragma once
// Sound clips by name, from `<baked>/sound/<name>.wav`: loaded once, cached, each with its length. A library made
// without decoding only reads the files' headers, so check-content and silent runs need no sound device.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace wg {

class AudioClip {
public:
    const std::string& name() const { return _name; }
    const std::filesystem::path& file() const { return _file; }
    float duration() const { return _duration; } // seconds
    Mix_Chunk* chunk() const { return _chunk; }  // null when the library does not decode

private:
    friend class AudioClips;
    std::string _name;
    std::filesystem::path _file;
    float _duration = 0;
    Mix_Chunk* _chunk = nullptr;
};

class AudioClips {
public:
    // `decode`: also decode the samples for the mixer, which must be open by then.
    explicit AudioClips(const std::filesystem::path& bakedFolder, bool decode = false);
    ~AudioClips();
    AudioClips(const AudioClips&) = delete;
    AudioClips& operator=(const AudioClips&) = delete;

    bool exists(const std::string& name) const;
    // The clip of that name, loaded on first use; a name without a file, or a file that is no WAV, fails.
    const AudioClip& load(const std::string& name);
    // The length of a clip without decoding it (music is streamed, not decoded whole).
    float duration(const std::string& name) const;
    std::filesystem::path fileOf(const std::string& name) const;
    // Every clip of the folder, sorted.
    std::vector<std::string> names() const;
    const std::filesystem::path& soundFolder() const { return _folder; }

private:
    std::filesystem::path _folder;
    bool _decode;
    std::map<std::string, std::unique_ptr<AudioClip>> _cache;
};

// The playing time of a WAV file's samples, read from its header; fails when the file is no PCM WAV.
float wavDuration(const std::filesystem::path& file);

} // namespace wg
