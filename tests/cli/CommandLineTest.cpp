#include "cli/CommandLine.h"
#include "cli/DescriptorStreams.h"
#include "cli/NameList.h"
#include "cli/StandardOutput.h"
#include "platform/Exceptions.h"
#include "platform/FileBytes.h"
#include "prescription/Utf8Text.h"
#include "tests/support/CommandLineRun.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

using namespace cli;

namespace {

using Outcome = CommandLineOutcome;

Outcome run(std::vector<const char*> arguments, const std::string& input = "") {
    return RunWithArguments(std::move(arguments), input);
}

// A temporary folder of its own, the current folder while it lives: lens files are named
// as a user in that folder names them, and runs that go on at the same time never meet.
class CurrentTemporaryFolder {
  public:
    CurrentTemporaryFolder() { fs::current_path(folder_.path()); }
    CurrentTemporaryFolder(const CurrentTemporaryFolder&) = delete;
    CurrentTemporaryFolder& operator=(const CurrentTemporaryFolder&) = delete;
    ~CurrentTemporaryFolder() {
        std::error_code ignored;
        fs::current_path(previous_, ignored);
    }

  private:
    fs::path previous_ = fs::current_path();
    TemporaryFolder folder_{"paraxial-cli"};
};

const std::string Singlet = "surface,r,d,nd\n1,60,6,O_S-BSL7\n2,-120,,\n";
const std::string Doublet = "surface,r,d,nd\n1,50,8,1.516330\n2,-40,3,1.670029\n3,-150,,\n";

TEST(CommandLine, TracesTheSingletAndTheDoubletFromStandardInput) {
    EXPECT_EQ(run({"--trace", "-"}, Singlet).out,
              "bfd\t75.6910171508789\nbpp\t-2.66822814941406\n"
              "ffd\t-77.0251312255859\nfpp\t1.33411407470703\n");
    const Outcome doublet = run({"--trace", "-"}, Doublet);
    EXPECT_EQ(doublet.exitCode, 0);
    EXPECT_EQ(doublet.out, "bfd\t85.9313125610352\nbpp\t-6.12210845947266\n"
                           "ffd\t-90.9965515136719\nfpp\t1.05686950683594\n");
    EXPECT_EQ(doublet.err, "");
}

TEST(CommandLine, ReversedAddsTheTableAsTheReverseTraceLeftIt) {
    EXPECT_EQ(run({"--reversed", "--trace", "-"}, Doublet).out,
              "bfd\t85.9313125610352\nbpp\t-6.12210845947266\n"
              "ffd\t-90.9965515136719\nfpp\t1.05686950683594\n"
              "surface,r,d,nd\n1,150,3,1.670029\n2,40,8,1.5163300037384\n3,-50,,\n");
    // Cell texts come out unquoted, exactly as the reversal left them.
    const std::string out =
        run({"--trace=-", "--reversed"}, "surface,r,d,nd\n1,50,\" 5\",1.5\n2,-50,,\n").out;
    EXPECT_TRUE(out.ends_with("\nsurface,r,d,nd\n1,50, 5,1.5\n2,-50,,\n")) << out;
}

// The singlet's first-order data as --json gives it: double precision of the extended
// values, the same as an exact rational calculation to the last digit.
const std::string SingletFirstOrder =
    "\"errors\":[],\"efl\":78.35924645270032,\"power\":0.012761735790856871,"
    "\"bfd_extended\":75.69101264337631,\"ffd_extended\":-77.02512954803831,"
    "\"bpp_extended\":-2.6682338093240094,\"fpp_extended\":1.3341169046620047,"
    "\"front_principal_point_from_first\":1.3341169046620047,"
    "\"back_principal_point_from_first\":3.3317661906759906,"
    "\"principal_point_separation\":1.9976492860139856,\"overall_length\":6,"
    "\"total_track\":81.69101264337631,\"telephoto_ratio\":1.0425191198423167,"
    "\"afocal\":false,\"angular_magnification\":null,\"beam_magnification\":null,"
    "\"system_matrix\":{\"A\":0.9659487050971755,\"B\":3.956922305830525,"
    "\"C\":-0.012761735790856871,\"D\":0.9829743525485877},"
    "\"digits\":{\"bfd\":7,\"bpp\":7,\"ffd\":7,\"fpp\":7},"
    "\"reliable\":{\"bfd\":true,\"bpp\":true,\"ffd\":true,\"fpp\":true},"
    "\"surfaces\":["
    "{\"r\":60,\"d\":6,\"nd\":1.51633,\"power\":0.0086055,\"y\":1,"
    "\"u\":-0.005675215817137431,\"nu\":-0.0086055},"
    "{\"r\":-120,\"d\":null,\"nd\":1,\"power\":0.00430275,\"y\":0.9659487050971755,"
    "\"u\":-0.012761735790856871,\"nu\":-0.012761735790856871}]";

// The imaging of the singlet with no setting given: the first-order ray, stop at surface 1.
const std::string SingletImaging =
    ",\"imaging\":{\"object_distance\":null,\"image_distance\":75.69101264337631,"
    "\"magnification\":null,\"object_to_image\":null,\"entrance_pupil\":{\"position\":0,"
    "\"diameter\":2},\"exit_pupil\":{\"position\":-4.025458340363908,\"diameter\":"
    "2.0346410817480014},\"pupil_magnification\":1.0173205408740007,\"stop\":1,"
    "\"f_number\":39.17962322635016,\"working_f_number\":39.17962322635016,"
    "\"na_object\":null,\"na_image\":0.012761735790856871,\"lagrange_invariant\":0,"
    "\"image_height\":null,\"field_of_view\":null,\"angular_magnification\":null,"
    "\"rays\":[{\"y\":1,\"u\":-0.005675215817137431,\"y_chief\":0,\"u_chief\":0},"
    "{\"y\":0.9659487050971755,\"u\":-0.012761735790856871,\"y_chief\":0,\"u_chief\":0}],"
    "\"overfilled\":[],\"warnings\":[],\"elements\":[{\"first\":1,\"last\":2,\"efl\":78."
    "35924645270032}],"
    "\"problems\":[]}";

// The aberrations of the singlet at the default aperture (a marginal ray of height 1 from
// infinity, the stop at surface 1) and no field: S1 alone, and the real marginal ray.
const std::string SingletAberrations =
    ",\"seidel\":{\"surfaces\":[{\"S1\":1.039647595242283e-06,\"S2\":0,\"S3\":0,\"S4\":0,"
    "\"S5\":0},{\"S1\":3.7732139638181047e-06,\"S2\":0,\"S3\":0,\"S4\":0,\"S5\":0}],"
    "\"sums\":{\"S1\":4.812861559060388e-06,\"S2\":0,\"S3\":0,\"S4\":0,\"S5\":0},"
    "\"petzval_sum\":0.008512823725706145,\"petzval_radius\":-117.46983518292565,"
    "\"colour\":{\"surfaces\":[null,null],\"sums\":null},"
    "\"transverse\":{\"spherical\":-0.0001885661025245702,\"sagittal_coma\":0,"
    "\"tangential_coma\":0,\"sagittal_field_curvature\":0,\"tangential_field_curvature\":0,"
    "\"petzval_field_curvature\":0,\"distortion\":0,\"distortion_percent\":null,"
    "\"longitudinal_spherical\":-0.014775897700347951,\"sagittal_focus_shift\":0,"
    "\"tangential_focus_shift\":0,\"petzval_focus_shift\":0,\"image_height\":0,"
    "\"longitudinal_axial_colour\":null,\"transverse_axial_colour\":null,"
    "\"lateral_colour\":null},\"transverse_problem\":null},"
    "\"real_rays\":{\"marginal\":{\"points\":[{\"surface\":1,\"y\":1,"
    "\"z\":0.008333912117426508,\"sine\":-0.005675735716553794,"
    "\"cosine\":0.9999838928823183},{\"surface\":2,\"y\":0.9660144085011201,"
    "\"z\":-0.00388832898555862,\"sine\":-0.012763400650012928,"
    "\"cosine\":0.9999185444844231}],\"stopped\":null},\"chief\":null,"
    "\"longitudinal_spherical\":-0.01477873954278719,"
    "\"longitudinal_spherical_third_order\":-0.014775897700347951,"
    "\"distortion_percent\":null,\"distortion_percent_third_order\":null,"
    "\"chief_image_height\":null}";

// The singlet's real rays with three rays a fan and one ring: on the axis only, the rim rays
// of both fans as far out as the real marginal ray (the third order's -0.00018857), the six
// rays of the ring at that radius from the centre's ray (the rms radius √(6/7) of it).
const std::string SingletRays =
    ",\"ray_fans\":[{\"field\":0,\"tangential\":[{\"py\":-1,\"ey\":0.00018864233984583354},"
    "{\"py\":0,\"ey\":0},{\"py\":1,\"ey\":-0.00018864233984583354}],\"sagittal\":["
    "{\"px\":-1,\"ex\":0.00018864233984583354,\"ey\":0},{\"px\":0,\"ex\":0,\"ey\":0},"
    "{\"px\":1,\"ex\":-0.00018864233984583354,\"ey\":0}]}],\"spots\":[{\"field\":0,"
    "\"rays\":7,\"lost\":0,\"centroid\":{\"x\":0,\"y\":0},"
    "\"rms_radius\":0.00017464886989739718,\"geo_radius\":0.00018864233984583356}],"
    "\"field_curves\":[{\"field\":0,\"tangential_focus\":0,\"sagittal_focus\":0,"
    "\"distortion_percent\":null}]";

TEST(CommandLine, JsonHoldsTheSameTextsUnderTheSameKeys) {
    EXPECT_EQ(run({"--trace", "-", "--json", "--fan-points", "3", "--rings=1"}, Singlet).out,
              "{\"bfd\":\"75.6910171508789\",\"bpp\":\"-2.66822814941406\","
              "\"ffd\":\"-77.0251312255859\",\"fpp\":\"1.33411407470703\"," +
                  SingletFirstOrder + SingletImaging + SingletAberrations + SingletRays + "}\n");
    // The first-order data describes the lens as read, not as the reverse trace left it.
    EXPECT_EQ(
        run({"--json", "--reversed", "--trace", "-", "--rings", "1", "--fan-points=3"}, Singlet)
            .out,
        "{\"bfd\":\"75.6910171508789\",\"bpp\":\"-2.66822814941406\","
        "\"ffd\":\"-77.0251312255859\",\"fpp\":\"1.33411407470703\"," +
            SingletFirstOrder + SingletImaging + SingletAberrations + SingletRays +
            ",\"reversed\":["
            "{\"r\":\"120\",\"d\":\"6\",\"nd\":\"1.516330\"},{\"r\":\"-60\",\"d\":\"\","
            "\"nd\":\"\"}]}\n");
}

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Afocal lenses: the Kepler telescope of the singlet (f' 78.36) and a plano-convex
// eyepiece of f' 20, the Galilean one with a plano-concave eyepiece of f' -20, each at its
// afocal separation; a glass plate, whose single-precision trace divides by zero; and a
// rod that is afocal exactly (d/n = 2r/(n-1)), traced in single precision to large texts.
TEST(CommandLine, JsonOfAnAfocalLensIsWholeWhateverTheTracesDo) {
    const std::string kepler = "surface,r,d,nd\n1,60,6,1.516330\n2,-120,95.691012643376308769,1\n"
                               "3,10,3,1.5\n4,1e18,,\n";
    const std::string galilean = "surface,r,d,nd\n1,60,6,1.516330\n2,-120,55.691012643376308769,"
                                 "1\n3,-10,2,1.5\n4,1e18,,\n";
    const std::string plate = "surface,r,d,nd\n1,1e18,10,1.5\n2,1e18,,\n";
    const std::string rod = "surface,r,d,nd\n1,13,78,1.5\n2,-13,,\n";
    const struct {
        std::string lens;
        int exitCode;
        std::vector<std::string> parts;
    } cases[] = {
        // M = -f'(objective) / f'(eyepiece); the beam narrows by the inverse.
        {kepler,
         0,
         {"\"angular_magnification\":-3.917962322635", "\"beam_magnification\":-0.255234715817",
          "\"overall_length\":104.69101264337631", "\"digits\":{\"bfd\":0,\"bpp\":0,",
          "\"reliable\":{\"bfd\":false,\"bpp\":false,\"ffd\":false,\"fpp\":false}"}},
        {galilean,
         0,
         {"\"angular_magnification\":3.917962322635", "\"beam_magnification\":0.255234715817"}},
        {plate,
         1,
         {"{\"bfd\":null,\"bpp\":null,\"ffd\":null,\"fpp\":null,\"errors\":["
          "{\"command\":\"forward trace\",\"message\":\"Floating point division by zero\","
          "\"file\":\"-\",\"place\":null},{\"command\":\"reverse trace\",",
          "\"angular_magnification\":1,\"beam_magnification\":1",
          "\"system_matrix\":{\"A\":1,\"B\":6.666666666666667,", "\"digits\":{\"bfd\":null,",
          "{\"r\":1e+18,\"d\":10,\"nd\":1.5,"}},
        {rod, 0, {"\"bfd\":\"218103824\"", "\"angular_magnification\":-1,"}},
    };
    for (const auto& c : cases) {
        const Outcome result = run({"--trace", "-", "--json"}, c.lens);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.lens;
        std::vector<std::string> parts = c.parts;
        for (const char* focal :
             {"\"efl\":null", "\"bfd_extended\":null", "\"ffd_extended\":null",
              "\"bpp_extended\":null", "\"fpp_extended\":null", "\"total_track\":null",
              "\"telephoto_ratio\":null", "\"afocal\":true"}) {
            parts.emplace_back(focal);
        }
        for (const std::string& part : parts) {
            EXPECT_TRUE(holds(result.out, part)) << part << " in " << result.out;
        }
        EXPECT_TRUE(result.out.ends_with("}\n")) << result.out;
    }
    // Without --json the division by zero is reported as before, with its command.
    const Outcome text = run({"--trace", "-"}, plate);
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.out, "");
    EXPECT_EQ(text.err, "paraxial: 標準輸入 (standard input): 執行(正向追跡) / forward trace: "
                        "Floating point division by zero\n"
                        "paraxial: 標準輸入 (standard input): 執行(逆向追跡) / reverse trace: "
                        "Floating point division by zero\n");
}

// A command that fails says on standard error in which file, command, surface and column;
// --json still prints the whole object, with that command's texts null.
TEST(CommandLine, AFailingCommandSaysWhereAndJsonStillPrintsTheObject) {
    const std::string forward = "paraxial: lens.csv: 執行(正向追跡) / forward trace: ";
    const std::string reverse = "paraxial: lens.csv: 執行(逆向追跡) / reverse trace: ";
    const struct {
        std::string lens;
        std::string err;
        std::string json;
    } failures[] = {
        {"surface,r,d,nd\n1,abc,6,1.5\n2,-120,,\n",
         forward +
             "第 1 面, r 欄 / surface 1, column r: 'abc' is not a valid floating point value\n" +
             reverse +
             "第 1 面, r 欄 / surface 1, column r: 'abc' is not a valid floating point value\n",
         "{\"bfd\":null,\"bpp\":null,\"ffd\":null,\"fpp\":null,\"errors\":[{\"command\":\"forward "
         "trace\",\"message\":\"'abc' is not a valid floating point value\",\"file\":\"lens.csv\","
         "\"place\":\"第 1 面, r 欄 / surface 1, column r\"},"},
        // The reverse trace meets the bad distance of surface 2 in row 1 of its reversed
        // copy, and names it where the user sees it.
        {"surface,r,d,nd\n1,50,8,1.516330\n2,-40,x,1.670029\n3,-150,,\n",
         forward +
             "第 2 面, d 欄 / surface 2, column d: 'x' is not a valid floating point value\n" +
             reverse +
             "第 2 面, d 欄 / surface 2, column d: 'x' is not a valid floating point value\n",
         "\"first_order_errors\":[\"第 2 面, d 欄 / surface 2, column d: 'x' 不是數字"},
        {"surface,r,d,nd\n1,60,6,1.5\n2,0,,\n",
         forward + "第 2 面, r 欄 / surface 2, column r: Floating point division by zero\n" +
             reverse + "第 2 面, r 欄 / surface 2, column r: Floating point division by zero\n",
         "\"place\":\"第 2 面, r 欄 / surface 2, column r\"}"},
        {"surface,r,d,nd\n1,60,,\n",
         forward +
             "輸入面數 / number of surfaces: 面數必須在 2 到 20 之間 / the number of surfaces "
             "must be 2 to 20\n" +
             reverse +
             "輸入面數 / number of surfaces: 面數必須在 2 到 20 之間 / the number of "
             "surfaces must be 2 to 20\n",
         "\"message\":\"面數必須在 2 到 20 之間 / the number of surfaces must be 2 to 20\""},
    };
    const CurrentTemporaryFolder folder;
    for (const auto& failure : failures) {
        std::ofstream("lens.csv") << failure.lens;
        const Outcome text = run({"--trace", "lens.csv"});
        EXPECT_EQ(text.exitCode, 1) << failure.lens;
        EXPECT_EQ(text.out, "");
        EXPECT_EQ(text.err, failure.err);
        const Outcome json = run({"--trace", "lens.csv", "--json"});
        EXPECT_EQ(json.exitCode, 1);
        EXPECT_EQ(json.err, failure.err);
        EXPECT_TRUE(holds(json.out, failure.json)) << json.out;
    }

    // A file that is refused is not read at all: its message alone, and no JSON.
    const Outcome refused =
        run({"--trace", "-", "--json"}, "surface,r,d,nd\n1,60,6,1.5\n3,-120,,\n");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(
        refused.err,
        "paraxial: 標準輸入 (standard input): 第 3 行: 面號應為 2, 卻是 \"3\" / line 3: surface "
        "number 2 expected, found \"3\"\n");
    const Outcome missing = run({"--trace", "/nonexistent/lens.csv"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "paraxial: /nonexistent/lens.csv: 無法開啟 / cannot open: No such "
                           "file or directory\n");
}

// The triplet with its settings and its Abbe numbers in the file: the five sums, the
// colour sums, and both real rays beside the third order.
TEST(CommandLine, JsonAberrationsFollowTheFilesSettingsAndAbbeNumbers) {
    const std::string triplet = "surface,r,d,nd,vd\n1,23.713,4.831,1.69100,54.8\n"
                                "2,7331.288,5.86,1,\n3,-24.456,0.975,1.67271,32.2\n"
                                "4,21.896,4.822,1,\n5,86.759,3.127,1.69100,54.8\n"
                                "6,-20.4942,,,\nsetting,value\nepd,11.1\nfield_angle,20\n"
                                "stop,4\n";
    const Outcome json = run({"--trace", "-", "--json"}, triplet);
    EXPECT_EQ(json.exitCode, 0);
    for (const char* part :
         {"\"sums\":{\"S1\":0.00682179783059", "\"S5\":-0.00429912559918",
          "\"colour\":{\"surfaces\":[{\"C1\":", "\"sums\":{\"C1\":0.000742441936",
          "\"chief\":{\"points\":[{\"surface\":1,", "\"distortion_percent\":0.0399"}) {
        EXPECT_TRUE(holds(json.out, part)) << part;
    }
    // An option overrides the file: without the field no chief ray, and S5 is 0.
    const Outcome onAxis = run({"--trace", "-", "--json", "--field-angle", "0"}, triplet);
    EXPECT_TRUE(holds(onAxis.out, "\"S5\":0}")) << onAxis.out;
    EXPECT_TRUE(holds(onAxis.out, "\"chief\":null")) << onAxis.out;
}

// The aberrations need the lens and its imaging: where the table cannot be traced they are
// null, with the reason.
TEST(CommandLine, JsonAberrationsOfALensThatCannotBeTracedAreNullWithTheReason) {
    const Outcome json = run({"--trace", "-", "--json"},
                             "surface,r,d,nd\n1,50,8,1.516330\n2,-40,x,1.670029\n3,-150,,\n");
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_TRUE(holds(json.out, "\"seidel\":null,\"real_rays\":null,\"aberration_errors\":["
                                "\"第 2 面, d 欄 / surface 2, column d: 'x' 不是數字"))
        << json.out;
}

// A lens given no imaging setting and no ray option has no aperture of its own: its rays
// are not traced, and the JSON says why; a ray option asks for them.
TEST(CommandLine, RaysAreTracedOnceAnImagingSettingOrARayOptionIsGiven) {
    const std::string notTraced =
        "\"ray_fans\":null,\"spots\":null,\"field_curves\":null,"
        "\"ray_errors\":[\"未設定成像條件: 未追跡光線扇形圖、點列圖與場曲 / no "
        "imaging setting is given:";
    EXPECT_TRUE(holds(run({"--trace", "-", "--json"}, Singlet).out, notTraced));
    EXPECT_TRUE(holds(run({"--trace", "-", "--json", "--rings=1"}, Singlet).out, "\"spots\":[{"));
    EXPECT_TRUE(holds(run({"--trace", "-", "--json", "--epd", "10"}, Singlet).out, "\"spots\":[{"));
}

// The ray options set the fields, fans, rings and curve points; the text gives a spot's rms
// radius and the real distortion of each field, an image at infinity says why there are none.
TEST(CommandLine, RayOptionsSetTheRealRayAnalyses) {
    const std::string singlet = "surface,r,d,nd\n1,60,6,1.516330\n2,-120,,\nsetting,value\n"
                                "epd,10\nfield_angle,5\n";
    const Outcome text = run({"--trace", "-", "--fields", "0,0.5", "--rings=2"}, singlet);
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_TRUE(holds(text.out, "imaging.angular_magnification\tnone\n"
                                "rays.spot_rms_radius.0\t0.0189961394518689\n"
                                "rays.spot_rms_radius.0.5\t0.0296463253205904\n"
                                "rays.distortion_percent.0\tnone\n"
                                "rays.distortion_percent.0.5\t-0.00733151676427171\n"))
        << text.out;
    const Outcome json =
        run({"--trace", "-", "--json", "--fields=1", "--fan-points", "5", "--curve-points", "3"},
            singlet);
    for (const char* part :
         {"\"ray_fans\":[{\"field\":1,\"tangential\":[{\"py\":-1,", "{\"py\":0.5,",
          "\"spots\":[{\"field\":1,\"rays\":127,\"lost\":0,", "\"field_curves\":[{\"field\":0,",
          "{\"field\":0.5,", "\"distortion_percent\":-0.029315237031"}) {
        EXPECT_TRUE(holds(json.out, part)) << part;
    }
    const std::string kepler = "surface,r,d,nd\n1,60,6,1.516330\n2,-120,95.69101264337631,1\n"
                               "3,10.3266,2,1.516330\n4,inf,,\nsetting,value\nepd,10\n"
                               "field_angle,1\n";
    const Outcome afocal = run({"--trace", "-"}, kepler);
    EXPECT_TRUE(holds(afocal.out, "rays.problem\t像在無窮遠")) << afocal.out;
    EXPECT_TRUE(holds(run({"--trace", "-", "--json"}, kepler).out,
                      "\"ray_fans\":null,\"spots\":null,\"field_curves\":null,\"ray_errors\":["
                      "\"像在無窮遠"));
}

TEST(CommandLine, UsageErrorsExitWithTwo) {
    const std::vector<std::pair<std::vector<const char*>, std::string>> usages{
        {{"--trace"}, "--trace needs a FILE (- for standard input)"},
        {{"--json"}, "--json works only with --trace"},
        {{"--reversed", "lens.csv"}, "--reversed works only with --trace"},
        {{"--trace", "a.csv", "--trace", "b.csv"}, "--trace is given twice"},
        {{"--trace", "a.csv", "--jsno"}, "unknown option '--jsno'"},
        {{"--trace", "-", "a.csv", "-"}, "standard input (-) can be read only once"},
        {{"--trace-list"}, "--trace-list needs a LIST (- for standard input)"},
        {{"--trace-list=", "a.txt"}, "--trace-list needs a LIST (- for standard input)"},
        {{"--trace-list", "a.txt", "--trace-list=b.txt"}, "--trace-list is given twice"},
        {{"--trace", "a.csv", "--trace-list", "-"},
         "--trace and --trace-list cannot be given together"},
        {{"--trace", "a.csv", "b.csv", "--jobs", "0"},
         "--jobs needs a whole number of at least 1, not '0'"},
        {{"--trace", "a.csv", "--jobs=-2"}, "--jobs needs a whole number of at least 1, not '-2'"},
        {{"--trace", "a.csv", "--jobs=2x"}, "--jobs needs a whole number of at least 1, not '2x'"},
        {{"--trace", "a.csv", "--jobs=99999999999"},
         "--jobs needs a whole number of at least 1, not '99999999999'"},
        {{"--trace", "a.csv", "--jobs"}, "--jobs needs a number of files to trace at once"},
        {{"--jobs", "2", "a.csv"}, "--jobs works only with --trace"},
        {{"--trace", "a.csv", "--null"}, "--null works only with --trace-list"},
        {{"--trace", "a.csv", "--fields", "0,1.5"},
         "--fields needs field fractions from 0 to 1 separated by commas, not '0,1.5'"},
        {{"--trace", "a.csv", "--fields=-0.1"},
         "--fields needs field fractions from 0 to 1 separated by commas, not '-0.1'"},
        {{"--trace", "a.csv", "--fields=0,,1"},
         "--fields needs field fractions from 0 to 1 separated by commas, not '0,,1'"},
        {{"--trace", "a.csv", "--fan-points", "2"},
         "--fan-points needs a whole number of rays from 3 to 10001, not '2'"},
        {{"--trace", "a.csv", "--rings=0"},
         "--rings needs a whole number of rings from 1 to 30, not '0'"},
        {{"--trace", "a.csv", "--rings", "31"},
         "--rings needs a whole number of rings from 1 to 30, not '31'"},
        {{"--trace", "a.csv", "--curve-points=1"},
         "--curve-points needs a whole number of points from 2 to 10001, not '1'"},
        {{"--trace", "a.csv", "--rings"},
         "--rings needs a whole number of rings from 1 to 30, not ''"},
        {{"--rings", "3", "a.csv"}, "--rings works only with --trace"},
    };
    for (const auto& [arguments, message] : usages) {
        const Outcome result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << message;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  "paraxial: " + message + "\nTry 'paraxial --help' for more information.\n");
    }
}

TEST(CommandLine, OptionsComeInAnyOrderAndTwoDashesEndThem) {
    const std::string json = run({"--trace", "-", "--json"}, Singlet).out;
    ASSERT_TRUE(json.starts_with("{\"bfd\":\"75.6910171508789\"")) << json;
    for (const std::vector<const char*>& arguments :
         {std::vector<const char*>{"--trace", "--json", "-"},
          {"-", "--json", "--trace"},
          {"--json", "--trace", "--", "-"}}) {
        const Outcome result = run(arguments, Singlet);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, json);
    }
    // After "--" an argument that looks like an option is the file.
    const Outcome dashed = run({"--trace", "--", "-x.csv"});
    EXPECT_EQ(dashed.exitCode, 1);
    EXPECT_EQ(dashed.err, "paraxial: -x.csv: 無法開啟 / cannot open: No such file or directory\n");
}

// A stream buffer that hands out `data` in pieces of `piece` bytes and then fails with
// `error`, or raises `error` on the first write.
class FailingBuffer : public std::streambuf {
  public:
    FailingBuffer(std::string data, std::size_t piece, int error)
        : data_(std::move(data)), piece_(piece), error_(error) {}

  protected:
    int_type underflow() override {
        if (given_ >= data_.size()) {
            throw std::system_error(error_, std::generic_category());
        }
        const std::size_t count = std::min(piece_, data_.size() - given_);
        char* begin = data_.data() + given_;
        given_ += count;
        setg(begin, begin, begin + count);
        return traits_type::to_int_type(*begin);
    }
    int_type overflow(int_type /*c*/) override {
        throw std::system_error(error_, std::generic_category());
    }

  private:
    std::string data_;
    std::size_t piece_;
    std::size_t given_ = 0;
    int error_;
};

TEST(CommandLine, AReadErrorOnStandardInputIsAnErrorWithItsReason) {
    // The first read gives two of the four surfaces; the second fails.
    const std::string lens = "surface,r,d,nd\n1,50,8,1.5\n2,-40,3,1.6\n3,-150,4,1.5\n4,90,,\n";
    FailingBuffer input(lens, lens.find("3,-150"), EIO);
    std::istream in(&input);
    std::ostringstream out;
    std::ostringstream err;
    const char* argv[] = {"paraxial", "--trace", "-"};
    EXPECT_EQ(RunCommandLine(3, argv, in, out, err), ExitFailure);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "paraxial: 標準輸入 (standard input): 無法讀取 / cannot read: "
                         "Input/output error\n");
}

TEST(CommandLine, EveryCommandThatWritesReportsAnOutputFailure) {
    for (const std::vector<const char*>& arguments : {std::vector<const char*>{"--trace", "-"},
                                                      {"--trace", "-", "--json"},
                                                      {"--help"},
                                                      {"--version"}}) {
        std::vector<const char*> argv{"paraxial"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::istringstream in(Singlet);
        FailingBuffer full("", 0, ENOSPC);
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(RunCommandLine(static_cast<int>(argv.size()), argv.data(), in, out, err),
                  ExitFailure)
            << arguments.front();
        EXPECT_EQ(err.str(), "paraxial: standard output: No space left on device\n");
    }
}

// The buffers the program puts on its standard streams pass on the system's reason.
TEST(CommandLine, DescriptorStreamsRaiseTheSystemsReason) {
    std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    DescriptorOutputBuffer pipeOutput(ends[1]);
    std::ostream out(&pipeOutput);
    std::ostringstream err;
    EXPECT_FALSE(WriteStandardOutput(out, err, "bfd\t1\n"));
    EXPECT_EQ(err.str(), "paraxial: standard output: Broken pipe\n");
    ::close(ends[1]);
    std::signal(SIGPIPE, SIG_DFL);

    const int folder = ::open(fs::temp_directory_path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    DescriptorInputBuffer folderInput(folder);
    std::istream in(&folderInput);
    expectThrowWithMessage<Exception>([&] { ReadStreamBytes(in, 100); },
                                      "無法讀取 / cannot read: Is a directory");
    ::close(folder);
}

TEST(CommandLine, HelpVersionAndTheWindowsArguments) {
    const Outcome help = run({"--trace", "x", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage: paraxial [FILE]\n", 0), 0U) << help.out;
    EXPECT_NE(help.out.find("Exit status: 0"), std::string::npos);
    EXPECT_EQ(run({"--version"}).out, "paraxial " PARAXIAL_VERSION "\n");

    // Arguments without a command-line option are the window's.
    EXPECT_EQ(run({}).exitCode, -1);
    EXPECT_EQ(run({"lens.csv"}).exitCode, -1);
    EXPECT_EQ(run({"--", "--trace"}).exitCode, -1);

    const auto window = [](std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "paraxial");
        return ParseWindowArguments(static_cast<int>(arguments.size()), arguments.data());
    };
    EXPECT_EQ(window({}).file, std::nullopt);
    EXPECT_EQ(window({"lens.csv"}).file, "lens.csv");
    EXPECT_EQ(window({"--", "-odd.csv"}).file, "-odd.csv");
    EXPECT_EQ(window({"a.csv", "b.csv"}).usageError, "the window opens only one FILE");
    EXPECT_EQ(window({"--bogus"}).usageError, "unknown option '--bogus'");
    EXPECT_EQ(window({"-"}).usageError, "standard input (-) can be read only with --trace");
}

// A folder of lens files for the runs over many files, made the current folder.
class ManyFilesTest : public ::testing::Test {
  protected:
    ManyFilesTest() {
        std::ofstream("singlet.csv") << Singlet;
        std::ofstream("doublet.csv") << Doublet;
        std::ofstream("typo.csv") << "surface,r,d,nd\n1,abc,6,1.5\n2,-120,,\n";
        std::ofstream("refused.csv") << "surface,r,d\n";
    }

  private:
    CurrentTemporaryFolder folder_;
};

const std::string SingletLines = "bfd\t75.6910171508789\nbpp\t-2.66822814941406\n"
                                 "ffd\t-77.0251312255859\nfpp\t1.33411407470703\n";
const std::string DoubletLines = "bfd\t85.9313125610352\nbpp\t-6.12210845947266\n"
                                 "ffd\t-90.9965515136719\nfpp\t1.05686950683594\n";

std::string withColumn(const std::string& file, const std::string& lines) {
    std::string prefixed;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        prefixed += file + '\t' + line + '\n';
    }
    return prefixed;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Every file in one run, in order: a file that fails is said on standard error for that
// file and the others go on, and the exit status says that one failed.
TEST_F(ManyFilesTest, EveryFileIsTracedAndAFailureStopsOnlyItsFile) {
    const std::string typoErrors =
        "paraxial: typo.csv: 執行(正向追跡) / forward trace: 第 1 面, r 欄 / surface 1, column r: "
        "'abc' is not a valid floating point value\n"
        "paraxial: typo.csv: 執行(逆向追跡) / reverse trace: 第 1 面, r 欄 / surface 1, column r: "
        "'abc' is not a valid floating point value\n";
    const std::string refusedError = "paraxial: refused.csv: 第 1 行: 標題列應為 surface,r,d,nd / "
                                     "line 1: the header row must be surface,r,d,nd\n";
    const std::string missingError =
        "paraxial: missing.csv: 無法開啟 / cannot open: No such file or directory\n";

    const Outcome good = run({"--trace", "singlet.csv", "doublet.csv"});
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_EQ(good.out,
              withColumn("singlet.csv", SingletLines) + withColumn("doublet.csv", DoubletLines));
    EXPECT_EQ(good.err, "");

    const Outcome text =
        run({"typo.csv", "--trace", "singlet.csv", "refused.csv", "missing.csv", "doublet.csv"});
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.out,
              withColumn("singlet.csv", SingletLines) + withColumn("doublet.csv", DoubletLines));
    EXPECT_EQ(text.err, typoErrors + refusedError + missingError);

    const Outcome reversed = run({"--trace", "doublet.csv", "-", "--reversed"}, Singlet);
    EXPECT_EQ(reversed.out,
              withColumn("doublet.csv", run({"--trace", "doublet.csv", "--reversed"}).out) +
                  withColumn("-", run({"--trace", "-", "--reversed"}, Singlet).out));

    // JSON Lines: one object a line, its "file" first, then the object of a run of one.
    const Outcome json = run({"--json", "--trace", "singlet.csv", "typo.csv", "refused.csv"});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(json.err, typoErrors + refusedError);
    const std::vector<std::string> objects = linesOf(json.out);
    ASSERT_EQ(objects.size(), 3U) << json.out;
    for (const auto& [index, file] : {std::pair{0, "singlet.csv"}, {1, "typo.csv"}}) {
        const std::string alone = run({"--trace", file, "--json"}).out;
        EXPECT_EQ(objects[index] + '\n',
                  "{\"file\":\"" + std::string(file) + "\"," + alone.substr(1));
    }
    EXPECT_EQ(objects[2], "{\"file\":\"refused.csv\",\"bfd\":null,\"bpp\":null,\"ffd\":null,"
                          "\"fpp\":null,\"errors\":[{\"command\":\"read\",\"message\":\"refused."
                          "csv: 第 1 行: 標題列應為 surface,r,d,nd / line 1: the header row must "
                          "be surface,r,d,nd\",\"file\":\"refused.csv\",\"place\":null}]}");
}

// The names come from lists, one a line: CR LF ends and blank lines are allowed, a list
// that cannot be read is said and the next list goes on.
TEST_F(ManyFilesTest, ListsNameTheFilesOneALine) {
    std::ofstream("names.txt") << "doublet.csv\n";
    const Outcome fromInput =
        run({"--trace-list", "-", "names.txt"}, "singlet.csv\r\n\n  \nsinglet.csv");
    EXPECT_EQ(fromInput.exitCode, 1);
    EXPECT_EQ(fromInput.out, withColumn("singlet.csv", SingletLines) +
                                 withColumn("singlet.csv", SingletLines) +
                                 withColumn("doublet.csv", DoubletLines));
    // A name is taken as it stands, blanks included.
    EXPECT_EQ(fromInput.err, "paraxial:   : 無法開啟 / cannot open: No such file or directory\n");

    // In a list "-" is a file's name, not standard input.
    std::ofstream("-") << Doublet;
    const Outcome dash = run({"--trace-list", "-"}, "-\n");
    EXPECT_EQ(dash.out, withColumn("./-", DoubletLines));

    const Outcome one = run({"--trace-list=names.txt", "--json"});
    EXPECT_EQ(one.exitCode, 0);
    EXPECT_TRUE(one.out.starts_with("{\"file\":\"doublet.csv\",\"bfd\":")) << one.out;

    const Outcome missing = run({"--trace-list", "none.txt", "names.txt"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, withColumn("doublet.csv", DoubletLines));
    EXPECT_EQ(missing.err,
              "paraxial: none.txt: 無法開啟 / cannot open: No such file or directory\n");

    // A read error of the list on standard input, in its second name, ends the list with
    // its reason.
    FailingBuffer input("singlet.csv\nsingl", 64, EIO);
    std::istream in(&input);
    std::ostringstream out;
    std::ostringstream err;
    const char* argv[] = {"paraxial", "--trace-list", "-"};
    EXPECT_EQ(RunCommandLine(3, argv, in, out, err), ExitFailure);
    EXPECT_EQ(out.str(), withColumn("singlet.csv", SingletLines));
    EXPECT_EQ(err.str(),
              "paraxial: 標準輸入 (standard input): 無法讀取 / cannot read: Input/output error\n");
}

// A name is read whole, up to the longest a path can be: a NUL byte in a line or a longer
// name is refused with its line, and the next lines go on. With --null, NUL bytes end names.
TEST_F(ManyFilesTest, ListNamesHoldingNulOrTooLongAreRefusedWithTheirLine) {
    const std::string nulSeparated("singlet.csv\0doublet.csv\0", 24);
    const Outcome lines = run({"--trace-list", "-"}, nulSeparated);
    EXPECT_EQ(lines.exitCode, 1);
    EXPECT_EQ(lines.out, "");
    EXPECT_EQ(lines.err,
              "paraxial: 標準輸入 (standard input): 第 1 行: 檔名含有 NUL 位元組 / line 1: "
              "a file name holds a NUL byte (with --null, NUL bytes end the names): "
              "'singlet.csv\\u0000doublet.csv\\u0000'\n");

    const Outcome nul = run({"--trace-list", "-", "--null"}, nulSeparated + "\0");
    EXPECT_EQ(nul.exitCode, 0) << nul.err;
    EXPECT_EQ(nul.out,
              withColumn("singlet.csv", SingletLines) + withColumn("doublet.csv", DoubletLines));

    // The longest name is only as long as the system allows; one byte more is refused, a CR
    // that ends the line aside.
    const std::string longest(4096, 'a');
    const Outcome tooLong =
        run({"--trace-list", "-"}, longest + "\r\nsinglet.csv\n" + longest + "b\ndoublet.csv");
    EXPECT_EQ(tooLong.out,
              withColumn("singlet.csv", SingletLines) + withColumn("doublet.csv", DoubletLines));
    EXPECT_EQ(
        tooLong.err,
        "paraxial: " + longest +
            ": 無法開啟 / cannot open: File name too long\n"
            "paraxial: 標準輸入 (standard input): 第 3 行: 檔名超過 4096 位元組 / line 3: a file "
            "name is longer than 4096 bytes: '" +
            std::string(64, 'a') + "…'\n");
}

// Whatever the number of jobs, a run writes the same bytes in the same order, standard error
// included, and exits the same: traced, failing, refused and missing files, refused lines
// and a missing list, with more files than the jobs have in flight at once.
TEST_F(ManyFilesTest, EveryNumberOfJobsWritesTheSameBytes) {
    std::string names;
    for (int round = 0; round < 40; ++round) {
        names += "singlet.csv\ntypo.csv\n\nrefused.csv\nmissing.csv\nbad\0line\ndoublet.csv\n";
    }
    std::ofstream("names.txt") << names;
    const std::vector<std::vector<const char*>> runs{
        {"--trace-list", "names.txt", "none.txt", "-"},
        {"--trace-list", "names.txt", "-", "--json", "--reversed"},
        {"--trace", "typo.csv", "singlet.csv", "-", "missing.csv", "doublet.csv"},
    };
    for (std::vector<const char*> arguments : runs) {
        arguments.insert(arguments.end(), {"--jobs", "1"});
        const Outcome one =
            run(arguments, arguments[0] == std::string("--trace") ? Doublet : names);
        ASSERT_EQ(one.exitCode, 1);
        for (const char* jobs : {"2", "5", "64"}) {
            arguments.back() = jobs;
            const Outcome many =
                run(arguments, arguments[0] == std::string("--trace") ? Doublet : names);
            EXPECT_EQ(many.exitCode, one.exitCode) << jobs;
            EXPECT_EQ(many.out, one.out) << jobs;
            EXPECT_EQ(many.err, one.err) << jobs;
        }
    }
}

// A file's name is written so that the output stays readable: in a text line a tab, a line
// end and a backslash in it as \t, \n and \\, so the line still splits at its first tab; in
// JSON a byte that is not UTF-8 as the text \xFF, so the output stays UTF-8.
TEST_F(ManyFilesTest, FileNamesAreEscapedInTheOutput) {
    for (const char* name : {"a\tb.csv", "c\nd.csv", "e\\f.csv", "g\xff.csv"}) {
        std::ofstream(name) << Singlet;
    }
    const Outcome text =
        run({"--trace-list", "-", "--null"}, std::string("a\tb.csv\0c\nd.csv\0e\\f.csv\0", 24));
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out, withColumn("a\\tb.csv", SingletLines) +
                            withColumn("c\\nd.csv", SingletLines) +
                            withColumn("e\\\\f.csv", SingletLines));

    const Outcome json = run({"--trace", "g\xff.csv", "h\xfe.csv", "--json"});
    const std::vector<std::string> objects = linesOf(json.out);
    ASSERT_EQ(objects.size(), 2U) << json.out;
    EXPECT_TRUE(objects[0].starts_with(R"({"file":"g\\xFF.csv","bfd":"75.6910171508789")"))
        << objects[0];
    EXPECT_EQ(objects[1],
              R"({"file":"h\\xFE.csv","bfd":null,"bpp":null,"ffd":null,"fpp":null,)"
              R"("errors":[{"command":"read","message":"h\\xFE.csv: 無法開啟 / cannot )"
              R"(open: No such file or directory","file":"h\\xFE.csv","place":null}]})");
    EXPECT_EQ(FirstInvalidUtf8(json.out), std::nullopt);
}

// A list line without an end is refused once the limit is read, without reading on.
TEST(NameList, AnEndlessLineIsRefusedAtTheLimitWithoutReadingOn) {
    class Endless : public std::streambuf {
      public:
        std::size_t given = 0;

      protected:
        int_type underflow() override {
            piece_.fill('a');
            given += piece_.size();
            setg(piece_.data(), piece_.data(), piece_.data() + piece_.size());
            return 'a';
        }

      private:
        std::array<char, 512> piece_{};
    } endless;
    std::istream in(&endless);
    NameList names(in, "endless", false);
    const std::optional<ListEntry> entry = names.Next();
    ASSERT_TRUE(entry && entry->refusal);
    EXPECT_TRUE(entry->refusal->starts_with("endless: 第 1 行: 檔名超過 4096 位元組"))
        << *entry->refusal;
    EXPECT_LE(endless.given, MaxListedNameBytes + 2 * 512);
}

// A file beside which an interrupted save left its old content is refused, naming the
// copy, alone, among others and in a list.
TEST_F(ManyFilesTest, AFileLeftByAnInterruptedSaveIsRefused) {
    std::ofstream(".doublet.csv.paraxial-interrupted") << Doublet;
    std::ofstream("names.txt") << "doublet.csv\nsinglet.csv\n";
    const std::string refused =
        "paraxial: doublet.csv: 上次儲存被中斷, 檔案可能不完整, 舊內容在 "
        ".doublet.csv.paraxial-interrupted / an interrupted save may have left the file torn; "
        "its old content is in .doublet.csv.paraxial-interrupted\n";
    const Outcome one = run({"--trace", "doublet.csv"});
    EXPECT_EQ(one.exitCode, 1);
    EXPECT_EQ(one.out, "");
    EXPECT_EQ(one.err, refused);
    for (const Outcome& many :
         {run({"--trace", "doublet.csv", "singlet.csv"}), run({"--trace-list", "names.txt"})}) {
        EXPECT_EQ(many.exitCode, 1);
        EXPECT_EQ(many.out, withColumn("singlet.csv", SingletLines));
        EXPECT_EQ(many.err, refused);
    }
}

// A standard output that fails ends the run at once, said once with its reason.
TEST_F(ManyFilesTest, AFailingStandardOutputEndsTheRun) {
    std::string names;
    for (int file = 0; file < 2000; ++file) {
        names += "singlet.csv\n";
    }
    for (const char* jobs : {"1", "4"}) {
        std::istringstream in(names);
        FailingBuffer full("", 0, ENOSPC);
        std::ostream out(&full);
        std::ostringstream err;
        const char* argv[] = {"paraxial", "--trace-list", "-", "--json", "--jobs", jobs};
        EXPECT_EQ(RunCommandLine(6, argv, in, out, err), ExitFailure);
        EXPECT_EQ(err.str(), "paraxial: standard output: No space left on device\n");
        EXPECT_FALSE(in.eof()) << "the run went on after standard output failed";
    }
}

} // namespace
