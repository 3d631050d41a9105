// Sound effects through Qt Multimedia, loaded with the music after the first
// frame. Each effect is decoded to memory once, so a Play only starts a sink
// on bytes that are ready; a sink is let go when its effect ends, so a game
// that makes no sound keeps no audio stream running.
#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <vector>

#include "host/qt/EffectsOutput.h"

namespace {
// Small enough that an effect starts within a frame or two of the tap.
constexpr int kSinkBufferMs = 30;
// After the last sample: what the sink still holds has been heard.
constexpr int kReleaseAfterEndMs = 250;

struct Effect {
    QByteArray pcm;
    QAudioFormat format;
    bool ready = false;
    QBuffer source;
    std::unique_ptr<QAudioSink> sink;
    // The sink's stream is let go once the effect has ended.
    QTimer release;
};

class QtEffectsOutput : public EffectsOutput {
public:
    QtEffectsOutput(const QAudioDevice& device, const QStringList& files) : device_(device) {
        for (const QString& file : files) {
            effects_.push_back(std::make_unique<Effect>());
            Decode(*effects_.back(), file);
        }
    }
    ~QtEffectsOutput() override {
        for (auto& effect : effects_) {
            if (effect->sink) effect->sink->stop();
        }
    }

    void Play(int index) override {
        if (index < 0 || static_cast<std::size_t>(index) >= effects_.size()) return;
        Effect& effect = *effects_[static_cast<std::size_t>(index)];
        if (!effect.ready || effect.pcm.isEmpty() || !effect.format.isValid()) return;
        if (!effect.sink) MakeSink(effect);
        effect.sink->stop();
        effect.source.seek(0);
        effect.sink->setVolume(volume_);
        effect.sink->start(&effect.source);
        effect.release.start(static_cast<int>(effect.format.durationForBytes(effect.pcm.size()) / 1000) +
                             kReleaseAfterEndMs);
    }

    void SetVolume(float volume) override {
        volume_ = volume;
        for (auto& effect : effects_) {
            if (effect->sink) effect->sink->setVolume(volume);
        }
    }

private:
    void Decode(Effect& effect, const QString& file) {
        auto* decoder = new QAudioDecoder(&owner_);
        decoder->setAudioFormat(device_.preferredFormat());
        decoder->setSource(QUrl::fromLocalFile(file));
        QObject::connect(decoder, &QAudioDecoder::bufferReady, &owner_, [decoder, &effect] {
            const QAudioBuffer buffer = decoder->read();
            if (!buffer.isValid()) return;
            effect.format = buffer.format();
            effect.pcm.append(buffer.constData<char>(), buffer.byteCount());
        });
        auto finish = [decoder, &effect] {
            effect.ready = true;
            effect.source.setBuffer(&effect.pcm);
            effect.source.open(QIODevice::ReadOnly);
            decoder->deleteLater();
        };
        QObject::connect(decoder, &QAudioDecoder::finished, &owner_, finish);
        QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &owner_,
                         [decoder, &effect](QAudioDecoder::Error) {
                             effect.pcm.clear();
                             effect.ready = true;
                             decoder->deleteLater();
                         });
        decoder->start();
    }

    void MakeSink(Effect& effect) {
        effect.sink = std::make_unique<QAudioSink>(device_, effect.format);
        effect.sink->setBufferSize(effect.format.bytesForDuration(kSinkBufferMs * 1000));
        effect.release.setSingleShot(true);
        QAudioSink* sink = effect.sink.get();
        QObject::connect(&effect.release, &QTimer::timeout, sink, [sink] { sink->stop(); });
    }

    QAudioDevice device_;
    QObject owner_;
    std::vector<std::unique_ptr<Effect>> effects_;
    float volume_ = 1.0f;
};
}

extern "C" Q_DECL_EXPORT EffectsOutput* brackwyn_create_effects_output(const QStringList& files) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return nullptr;
    return new QtEffectsOutput(device, files);
}
