/*
 * Takes pictures of the running game and measures what its frames cost. Drawing goes through
 * DrawFromChosenCamera, which lends the main camera to the free camera for just the one draw, so
 * that the game's own frames run with the camera where the game left it.
 */
#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>

#include <unistd.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "playtest/playtest.h"

namespace vandrel {
namespace {

/// Moves the main camera, or one made for the purpose, to a free camera's place and back.
class BorrowedCamera {
public:
    explicit BorrowedCamera(const FreeCamera& view) {
        // Without a main camera a spare one is made, which lasts as long as this object.
        if (!camera) {
            spare = Object::Create("Free Camera");
            spare->SetTag(Camera::kMainTag);
            camera = spare->Add<Camera>();
        }
        home = camera->Owner().Local();
        homeFieldOfView = std::exchange(camera->fieldOfView, view.fieldOfView);
        // Its picture is of a place, not of her, so nothing is left out for standing between.
        homeSubject = std::exchange(camera->subject, kNowhere);
        camera->Owner().SetPose(view.position, Euler(view.pitch, view.yaw));
    }
    BorrowedCamera(const BorrowedCamera&) = delete;

    ~BorrowedCamera() {
        // The camera may sit on the spare object, so everything is put back before that is
        // destroyed.
        camera->Owner().SetLocal(home);
        camera->fieldOfView = homeFieldOfView;
        camera->subject = homeSubject;
        if (spare) spare->DestroyNow();
    }

private:
    Ref<Camera> camera = Camera::Main();
    Ref<Object> spare;
    Transform home;
    float homeFieldOfView = 0;
    Vec3 homeSubject = kNowhere;
};

double ResidentMebibytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The first two numbers in statm count pages: 25600 resident pages of 4096 bytes make 100 MiB.
    // If it cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

void Playtest::DrawFromChosenCamera(const Action& draw) const {
    RequireRunning();
    // Its destructor puts the camera back, even when the drawing throws.
    std::optional<BorrowedCamera> borrowed;
    if (freeCamera) borrowed.emplace(*freeCamera);
    draw();
}

Bitmap Playtest::Capture() {
    Bitmap picture;
    DrawFromChosenCamera([&] { picture = Runtime::CaptureScreen(); });
    return picture;
}

void Playtest::Shot(const std::string& path) {
    const std::string png = EncodePng(Capture());
    // Without the flush, a failed write could stay hidden in the buffer until after the test.
    if (!(std::ofstream(path, std::ios::binary) << png << std::flush)) throw PlaytestFailure("Cannot write " + path);
}

FrameMeasurement Playtest::Measure(double seconds, bool draw, const Action& frame) {
    using Stopwatch = std::chrono::steady_clock;
    // The first picture builds shaders and uploads meshes.
    if (draw) DrawFromChosenCamera(Runtime::DrawScreen);

    FrameMeasurement result;
    // At least one frame, as the figures below need a time to read.
    std::vector<double> times(std::max(FramesIn(seconds), 1));
    for (double& time : times) {
        const auto start = Stopwatch::now();
        frame ? frame() : Frames();
        if (draw) {
            DrawFromChosenCamera(Runtime::DrawScreen);
            result.triangles = std::max(result.triangles, Graphics::Stats().triangles);
            result.vertices = std::max(result.vertices, Graphics::Stats().vertices);
            result.drawCalls = std::max(result.drawCalls, Graphics::Stats().drawCalls);
            result.firstDraws += Graphics::Stats().firstDraws;
        }
        // Real time, drawing included, whatever the playtest's own clock says.
        time = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
    }
    std::ranges::sort(times);
    result.meanMs = std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
    // Of 600 sorted times this is the one at index 594, with five after it; up to 100 frames it is
    // the maximum.
    result.p99Ms = times[times.size() * 99 / 100];
    result.maxMs = times.back();
    result.objects = static_cast<int>(AllObjects(Inactive::Include).size());
    result.rssMiB = ResidentMebibytes();
    return result;
}

}  // namespace vandrel
