package bridgetest;

import static bridgetest.TestRunner.equal;
import static bridgetest.TestRunner.logged;

import com.common.ads.AdsManager;
import com.common.android.LaunchActivity;
import com.common.android.jni.GXSystemFunction;
import com.common.android.permission.PermissionJNI;

/** The bridges against broken doubles: each init is refused with its log line and nothing pending. */
public final class BrokenBridgeTests {
    public static void main(String[] args) {
        TestRunner runner = new TestRunner();

        runner.test("the launch activity hands the Java VM over", () -> {
            new LaunchActivity().nativeInit();
            logged("Java_com_common_android_LaunchActivity_nativeInit");
        });

        // A pending exception would be thrown out of each constructor here.
        runner.test("an ad object without isPreloaded is refused", () -> {
            new AdsManager();
            logged("get MethodIsPreloaded class Failed!");
            equal(0, Native.pending(), "posted installs");
            equal("false", Native.call("ads.isFullScreenShowing"), "answer");
            logged("AdsManagerJni::isFullScreenShowing() failed!");
            equal("", Calls.joined(), "calls that reached Java");
        });

        runner.test("a system-function object with a wrong listAssetFiles is refused", () -> {
            new GXSystemFunction();
            logged("get MethodListAsset id Failed!");
            equal(0, Native.pending(), "posted installs");
            equal("", Native.call("sys.showMoreGame"), "answer");
            logged("SystemFunctionManager::showMoreGame() failed!");
            equal("", Calls.joined(), "calls that reached Java");
        });

        runner.test("a permission object without requestRuntimePermissions is refused", () -> {
            new PermissionJNI();
            logged("get MethodRequestPermissons id Failed!");
            equal(0, Native.pending(), "posted installs");
            Native.call("perm.request", 8388608L);
            logged("RuntimePermissionJNI::requestRuntimePermissions() failed!");
        });

        runner.test("a GL view without setMultTouch gives the engine log line", () -> {
            Native.call("touch.multi", 1);
            logged("not fount======");
        });

        runner.test("a launch activity without actInstance leaves the diagonal at 0", () -> {
            String info = Native.call("device.machineInfo");
            TestRunner.check(info.endsWith("|Linux|0.000"), "machine info " + info);
            logged("actInstance ===== field not foud");
        });

        runner.runAndExit();
    }
}
