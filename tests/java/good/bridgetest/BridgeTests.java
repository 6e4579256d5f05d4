package bridgetest;

import static bridgetest.TestRunner.check;
import static bridgetest.TestRunner.equal;
import static bridgetest.TestRunner.logged;

import com.common.ads.AdsManager;
import com.common.android.LaunchActivity;
import com.common.android.jni.GXSystemFunction;
import com.common.android.permission.PermissionJNI;
import java.io.File;
import java.lang.ref.WeakReference;
import java.nio.file.Files;

/**
 * The game library's bridges against doubles of the application's Java part. The cases run in
 * order and build on each other: the launch, the state before the Java objects exist, then after.
 */
public final class BridgeTests {
    private static final long PERMISSION_WORD = 8388608L;

    private static LaunchActivity activity;
    private static AdsManager ads;
    private static GXSystemFunction system;
    private static PermissionJNI permission;

    public static void main(String[] args) throws Exception {
        GXSystemFunction.assetRoot = args[0];
        File scratch = new File(args[1]);
        empty(scratch);
        scratch.mkdirs();
        TestRunner runner = new TestRunner();

        runner.test("the launch activity hands the Java VM over", () -> {
            activity = new LaunchActivity(1920, 1080, 480);
            LaunchActivity.actInstance = activity;
            activity.nativeInit();
            logged("Java_com_common_android_LaunchActivity_nativeInit");
        });

        runner.test("before init every outgoing call logs its failure line and answers neutrally", () -> {
            Object[][] table = {
                {"ads.preloadAds", 4L, "", "AdsManagerJni::preLoadAds() failed!"},
                {"ads.showAds", 4L, "false", "AAdsManagerJni::showAds() failed!"},
                {"ads.showAds", 2L, "false", "AAdsManagerJni::showAds() failed!"},
                {"ads.showAds", 8L, "true", "AAdsManagerJni::showAds() failed!"},
                {"ads.preloadAllAds", 0L, "", "AdsManagerJni::setAutoShow failed!"},
                {"ads.setVisiable", 8L, "", "AdsManagerJni::setVisible failed!"},
                {"ads.removeAds", 8L, "", "AdsManagerJni::rewmoveAds failed!"},
                {"ads.setLayoutBanner", 3L, "", "AdsManagerJni::setLayout() failed!"},
                {"ads.isFullScreenShowing", 0L, "false", "AdsManagerJni::isFullScreenShowing() failed!"},
                {"ads.destroy", 0L, "", "AdsManagerJni::destroy() failed!"},
                {"banner.isAutoShow", 0L, "false", "AdsManagerJni::isAutoShow() failed!"},
                {"interstitial.isPreloaded", 0L, "false", "AdsManagerJni::isPreloaded() failed!"},
                {"sys.sendEmail", 0L, "", "SystemFunctionManager::sendEmail() failed!"},
                {"sys.sendEmailAndFilePic", 0L, "", "SystemFunctionManager::sendEmailAndFilePic() failed!"},
                {"sys.sendEmailAndAssetPic", 0L, "", "SystemFunctionManager::sendEmailAndAssetPic() failed!"},
                {"sys.popAlertDialog", 0L, "", "pop error!gxSFJava is null"},
                {"sys.checkNetworkAvailable", 0L, "true", "SystemFunctionManager::checkNetworkAvailable() failed!"},
                {"sys.isTablet", 0L, "true", "SystemFunctionManager::isTabletAvailable() failed!"},
                {"sys.listAssetFiles", 0L, "0", "SystemFunctionManager::listAssetFiles() failed!"},
                {"sys.showMoreGame", 0L, "", "SystemFunctionManager::showMoreGame() failed!"},
                {"sys.cacheMoreGame", 0L, "", "SystemFunctionManager::cacheMoreGame() failed!"},
                {"sys.showNewsBlast", 0L, "", "SystemFunctionManager::doNewsBlast() failed!"},
                {"sys.refreshDCIM", 0L, "", "SystemFunctionManager::refreshDCIM() failed!"},
                {"sys.rateUs", 0L, "", "SystemFunctionManager::rateUs() failed!"},
                {"sys.rating", 0L, "", "SystemFunctionManager::rating() failed!"},
                {"sys.go2MarketDetail", 0L, "", "SystemFunctionManager::Go2MarketDetail() failed!"},
                {"sys.contactUs", 0L, "", "SystemFunctionManager::ContactUs() failed!"},
                {"sys.densityScale", 0L, "0", "SystemFunctionManager::densityScale() failed!"},
                {"sys.getSDCardPath", 0L, "", "SystemFunctionManager::getSdCardPath() failed!"},
                {"perm.request", PERMISSION_WORD, "", "RuntimePermissionJNI::requestRuntimePermissions() failed!"},
            };
            for (Object[] row : table) {
                Native.clearLog();
                String operation = (String) row[0];
                equal(row[2], Native.call(operation, (Long) row[1]), operation + " answer");
                logged((String) row[3]);
            }
            equal("", Calls.joined(), "calls that reached Java");
        });

        runner.test("showPrivacy and makeToast do nothing, not even a log line", () -> {
            Native.call("sys.showPrivacy");
            Native.call("sys.makeToast");
            equal("", Native.logLines(), "log");
        });

        runner.test("the Java objects' init binds them at once: the launch's first requests are served", () -> {
            ads = new AdsManager();
            system = new GXSystemFunction();
            permission = new PermissionJNI();
            logged("Java_com_common_android_jni_GXSystemFunction_nativeInit");
            logged("Java_com_common_android_permission_PermissionJNI_nativeInit");
            equal(0, Native.pending(), "posted work");
            Native.call("ads.preloadAllAds");
            Native.call("sys.cacheMoreGame");
            Native.call("perm.request", PERMISSION_WORD);
            equal("preLoadAds(8) setAutoShow(8,false) preLoadAds(4) preLoadAds(2) cacheMoreGame() "
                      + "requestRuntimePermissions(1," + PERMISSION_WORD + ")",
                  Calls.joined(), "calls");
            AdsManager.fullScreenAnswer = true;
            equal("true", Native.call("ads.isFullScreenShowing"), "answer");
        });

        runner.test("each facade operation reaches the right Java method with the right arguments", () -> {
            AdsManager.showAnswer = true;
            AdsManager.fullScreenAnswer = true;
            AdsManager.autoShowAnswer = true;
            AdsManager.preloadedAnswer = true;
            GXSystemFunction.networkAnswer = false;
            GXSystemFunction.tabletAnswer = false;
            long wideWord = (1L << 40) | PERMISSION_WORD;
            Object[][] table = {
                {"ads.preloadAllAds", 0L, "preLoadAds(8) setAutoShow(8,false) preLoadAds(4) preLoadAds(2)", ""},
                {"ads.preloadAds", 16L, "preLoadAds(16)", ""},
                {"ads.preloadAds", 32L, "", ""},
                {"ads.showAds", 4L, "showAds(4)", "true"},
                {"ads.showAds", 2L, "showAds(2)", "true"},
                {"ads.showAds", 16L, "showAds(16)", "true"},
                {"ads.showAds", 32L, "", "false"},
                {"ads.removeAds", 16L, "remove(16)", ""},
                {"ads.removeAds", 4L, "", ""},
                {"ads.setVisiable", 16L, "setVisible(16,true)", ""},
                {"ads.setDebugMode", 0L, "", ""},
                {"ads.setLayoutBanner", 3L, "setLayout(8,3)", ""},
                {"ads.isFullScreenShowing", 0L, "isFullScreenShowing()", "true"},
                {"ads.destroy", 0L, "destroy()", ""},
                {"banner.isAutoShow", 0L, "isAutoShow(8)", "true"},
                {"interstitial.isPreloaded", 0L, "isPreloaded(4)", "true"},
                {"crosspromo.isPreloaded", 0L, "isPreloaded(2)", "true"},
                {"native.preload", 0L, "preLoadAds(32)", ""},
                {"native.setVisible", 0L, "setVisible(32,false)", ""},
                {"sys.sendEmail", 0L, "sendMailByIntent(Hi|Body)", ""},
                {"sys.sendEmailAndFilePic", 0L, "sendEmailAndFilePic(Snack Alley|let's run|/p/1.png)", ""},
                {"sys.sendEmailAndAssetPic", 0L, "sendEmailAndAssetPic(T|B|a/1.png)", ""},
                {"sys.popAlertDialog", 0L, "popAlertDialog(Alert)", ""},
                {"sys.checkNetworkAvailable", 0L, "checkNetworkAvailable()", "false"},
                {"sys.isTablet", 0L, "isTabletAvailable()", "false"},
                {"sys.listAssetFiles", 0L, "listAssetFiles(b/icons/)", "3"},
                {"sys.showMoreGame", 0L, "showMoreGame()", ""},
                {"sys.cacheMoreGame", 0L, "cacheMoreGame()", ""},
                {"sys.showPrivacy", 0L, "", ""},
                {"sys.makeToast", 0L, "", ""},
                {"sys.showNewsBlast", 0L, "newsBlast()", ""},
                {"sys.refreshDCIM", 0L, "refreshDCIM(/p/2.jpg)", ""},
                {"sys.rateUs", 0L, "rating()", ""},
                {"sys.rating", 0L, "rating()", ""},
                {"sys.go2MarketDetail", 0L, "go2MarketDetail(com.example.game)", ""},
                {"sys.contactUs", 0L, "contactUs()", ""},
                {"sys.densityScale", 0L, "densityScale()", "2.5"},
                {"sys.getSDCardPath", 0L, "getSdCardPath()", "/sdcard"},
                {"sys.openUrl", 0L, "", "https://example.com/privacy"},
                {"files.storagePath", 0L, "getSdCardPath()", "/sdcard"},
                {"files.getImgFileCount", 0L, "listAssetFiles(b/icons/)", "3"},
                {"perm.request", PERMISSION_WORD, "requestRuntimePermissions(1,8388608)", ""},
                {"perm.request", wideWord, "requestRuntimePermissions(1," + wideWord + ")", ""},
                {"touch.multi", 1L, "setMultTouch(true)", ""},
                {"touch.multi", 0L, "setMultTouch(false)", ""},
            };
            for (Object[] row : table) {
                Calls.clear();
                String operation = row[0] + " " + row[1];
                equal(row[3], Native.call((String) row[0], (Long) row[1]), operation + " answer");
                equal(row[2], Calls.joined(), operation + " calls");
            }
        });

        runner.test("banner and rectangle pauses nest and resume to the shown flag", () -> {
            String[][][] sequences = {
                {{"ads.showAds", "8"}, {"ads.pauseAds", "8"}, {"ads.pauseAds", "8"}, {"ads.resumeAds", "8"},
                 {"ads.resumeAds", "8"},
                 {"showAds(8) setVisible(8,false) setVisible(8,false) setVisible(8,true)"}},
                {{"ads.removeAds", "8"}, {"ads.pauseAds", "8"}, {"ads.resumeAds", "8"},
                 {"remove(8) setVisible(8,false) setVisible(8,false)"}},
                {{"ads.resumeAds", "8"}, {"ads.showAds", "8"}, {"ads.pauseAds", "8"}, {"ads.resumeAds", "8"},
                 {"setVisible(8,false) showAds(8) setVisible(8,false) setVisible(8,true)"}},
                {{"ads.showAds", "16"}, {"ads.pauseAds", "16"}, {"ads.resumeAds", "16"}, {"ads.pauseAds", "4"},
                 {"showAds(16) setVisible(16,false) setVisible(16,true)"}},
            };
            for (String[][] sequence : sequences) {
                Calls.clear();
                for (int i = 0; i < sequence.length - 1; i++)
                    Native.call(sequence[i][0], Long.parseLong(sequence[i][1]));
                equal(sequence[sequence.length - 1][0], Calls.joined(), "calls");
            }
        });

        runner.test("ad events of every kind reach the delegate on the main thread, in order", () -> {
            Native.listenToAds();
            ads.onLoadedSuccess(4);
            ads.onLoadedFail(2);
            ads.onAdsOpened(8);
            ads.onAdsClicked(2);
            ads.onAdsClosed(4);
            ads.onLoadedSuccess(16);
            ads.onAdsOpened(32);
            ads.onAdsClicked(64);
            equal("", Native.adEvents(), "events before the main thread ran");
            Native.drain();
            equal("loaded(4)@main failed(,2)@main expanded(8)@main clicked(2)@main collapsed(4)@main",
                  Native.adEvents(), "events");
        });

        runner.test("ad events sent from a second Java thread keep their order", () -> {
            Native.listenToAds();
            ads.onLoadedSuccess(2);
            Thread sender = new Thread(() -> {
                ads.onAdsOpened(4);
                ads.onAdsClosed(4);
            });
            sender.start();
            sender.join();
            ads.onAdsClicked(8);
            equal("", Native.adEvents(), "events on the sending threads");
            Native.drain();
            equal("loaded(2)@main expanded(4)@main collapsed(4)@main clicked(8)@main", Native.adEvents(), "events");
        });

        runner.test("onOtherEvent(int, String) does nothing", () -> {
            Native.listenToAds();
            ads.onOtherEvent(4, "reward");
            ads.onOtherEvent(0, null);
            equal(0, Native.pending(), "posted work");
            Native.drain();
            equal("", Native.adEvents(), "events");
        });

        runner.test("a throwing Java method leaves nothing pending and answers neutrally", () -> {
            Object[][] table = {
                {"ads.showAds", 4L, "showAds", "false", "AAdsManagerJni::showAds() failed!"},
                {"ads.preloadAds", 8L, "preLoadAds", "", "AdsManagerJni::preLoadAds() failed!"},
                {"sys.showMoreGame", 0L, "showMoreGame", "", "SystemFunctionManager::showMoreGame() failed!"},
                {"sys.getSDCardPath", 0L, "getSdCardPath", "", "SystemFunctionManager::getSdCardPath() failed!"},
                {"sys.listAssetFiles", 0L, "listAssetFiles", "0", "SystemFunctionManager::listAssetFiles() failed!"},
                {"sys.densityScale", 0L, "densityScale", "0", "SystemFunctionManager::densityScale() failed!"},
                {"sys.checkNetworkAvailable", 0L, "checkNetworkAvailable", "true",
                 "SystemFunctionManager::checkNetworkAvailable() failed!"},
                {"perm.request", PERMISSION_WORD, "requestRuntimePermissions", "",
                 "RuntimePermissionJNI::requestRuntimePermissions() failed!"},
                {"touch.multi", 1L, "setMultTouch", "", "ZR_glView.setMultTouch threw"},
            };
            for (Object[] row : table) {
                Native.clearLog();
                Calls.throwNextIn((String) row[2]);
                equal(row[3], Native.call((String) row[0], (Long) row[1]), row[0] + " answer");
                logged((String) row[4]);
            }
        });

        runner.test("getSdCardPath answered with null gives an empty path", () -> {
            GXSystemFunction.sdCardPath = null;
            try {
                equal("", Native.call("sys.getSDCardPath"), "path");
            } finally {
                GXSystemFunction.sdCardPath = "/sdcard";
            }
        });

        runner.test("saveToAlbum writes <root>/<dir>/<milliseconds>.jpg, then asks for a rescan", () -> {
            GXSystemFunction.sdCardPath = scratch.getPath();
            Native.call("clock.resetMs", 12345);
            equal("true", Native.call("sys.saveToAlbum"), "saved");
            File photo = new File(scratch, "Snack Alley/12345.jpg");
            byte[] bytes = Files.readAllBytes(photo.toPath());
            check(bytes.length > 2 && (bytes[0] & 0xff) == 0xff && (bytes[1] & 0xff) == 0xd8, "a JPEG file");
            equal("refreshDCIM(" + photo.getPath() + ")", lastCall(), "last call");
        });

        runner.test("saveToAlbum into a folder that cannot be made reports failure and still rescans", () -> {
            GXSystemFunction.sdCardPath = new File(scratch, "missing/deeper").getPath();
            Native.call("clock.resetMs", 500);
            equal("false", Native.call("sys.saveToAlbum"), "saved");
            equal("refreshDCIM(" + GXSystemFunction.sdCardPath + "/Snack Alley/500.jpg)", lastCall(), "last call");
        });

        runner.test("the pop-up's share writes one copy <root>/shareCache/share/<milliseconds>.png without alpha and mails it each time", () -> {
            GXSystemFunction.sdCardPath = scratch.getPath();
            Native.call("clock.resetMs", 2468);
            Calls.clear();
            Native.call("album.share", 2);
            File copy = new File(scratch, "shareCache/share/2468.png");
            byte[] bytes = Files.readAllBytes(copy.toPath());
            check(bytes.length > 25 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G', "a PNG file");
            equal(2, (int) bytes[25], "colour type: RGB");
            equal(1, new File(scratch, "shareCache/share").list().length, "copies written");
            String mail = "sendEmailAndFilePic(Snack Alley|let's run|" + copy.getPath() + ")";
            equal("getSdCardPath() " + mail + " " + mail, Calls.joined(), "calls");
        });

        runner.test("saveToFavorite writes the texture with its alpha to <root>/<dir>/<milliseconds>.png", () -> {
            GXSystemFunction.sdCardPath = scratch.getPath();
            Native.call("clock.resetMs", 4321);
            equal("true", Native.call("files.saveToFavorite"), "saved");
            File picture = new File(scratch, "Favorites/4321.png");
            byte[] bytes = Files.readAllBytes(picture.toPath());
            check(bytes.length > 25 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G', "a PNG file");
            equal(6, (int) bytes[25], "colour type: RGBA");
            equal("refreshDCIM(" + picture.getPath() + ")", lastCall(), "last call");
        });

        runner.test("without a storage root nothing is saved or made", () -> {
            GXSystemFunction.sdCardPath = null;
            try {
                equal("false", Native.call("sys.saveToAlbum"), "saved");
                equal("getSdCardPath()", Calls.joined(), "calls");
                equal("", Native.call("files.newSharePath"), "share path");
            } finally {
                GXSystemFunction.sdCardPath = "/sdcard";
            }
        });

        runner.test("getFilesPathByDir lists the pictures directly in the folder", () -> {
            GXSystemFunction.sdCardPath = scratch.getPath();
            File pictures = new File(scratch, "pictures");
            new File(pictures, "sub").mkdirs();
            for (String name : new String[] {"a.png", "b.jpg", "c.PNG", "d.txt", "sub/e.png"})
                Files.write(new File(pictures, name).toPath(), new byte[] {1});
            String root = pictures.getPath();
            equal("kept " + root + "/a.png " + root + "/b.jpg", Native.call("files.getFilesPathByDir"), "paths");
        });

        runner.test("newSharePath makes shareCache/share under the storage root", () -> {
            GXSystemFunction.sdCardPath = scratch.getPath();
            Native.call("clock.resetMs", 777);
            equal(scratch.getPath() + "/shareCache/share/777.png", Native.call("files.newSharePath"), "path");
            check(new File(scratch, "shareCache/share").isDirectory(), "share folder made");
        });

        runner.test("a permission answer reaches the stored callback on the main thread", () -> {
            Native.storePermissionCallback("A");
            permission.nativeNotifyGranted(7, true);
            logged("----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted");
            equal("", Native.permissionAnswers(), "answers before the main thread ran");
            Native.drain();
            equal("A:7:true@main", Native.permissionAnswers(), "answers");
            logged("----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted,notify to callback");
        });

        runner.test("answers reach the callback stored last, also from another thread", () -> {
            Native.storePermissionCallback("A");
            Native.storePermissionCallback("B");
            permission.nativeNotifyGranted(1, false);
            Thread answerer = new Thread(() -> permission.nativeNotifyGranted(2, true));
            answerer.start();
            answerer.join();
            Native.drain();
            equal("B:1:false@main B:2:true@main", Native.permissionAnswers(), "answers");
        });

        runner.test("an answer without a callback is logged and dropped", () -> {
            Native.storePermissionCallback(null);
            permission.nativeNotifyGranted(2, true);
            Native.drain();
            equal("", Native.permissionAnswers(), "answers");
            logged("----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted,no callback");
            equal(0, Native.logCount(
                "----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted,notify to callback"),
                "notify lines");
        });

        runner.test("the multi-touch switch calls the GL view each time", () -> {
            Native.call("touch.multi", 1);
            Native.call("touch.multi", 1);
            equal("setMultTouch(true) setMultTouch(true)", Calls.joined(), "calls");
        });

        runner.test("a native thread that attached is detached when it ends", () -> {
            equal("", Native.callOnNativeThread("sys.showMoreGame", 0), "answer");
            equal("showMoreGame()", Calls.joined(), "calls");
            equal("NativeThread", Calls.lastThread(), "calling thread");
            for (Thread thread : Thread.getAllStackTraces().keySet())
                check(!thread.getName().equals("NativeThread"), "NativeThread still attached");
        });

        runner.test("a second init releases the first Java object and uses the new one", () -> {
            WeakReference<AdsManager> first = new WeakReference<>(ads);
            ads = new AdsManager();
            for (int i = 0; i < 20 && first.get() != null; i++) System.gc();
            check(first.get() == null, "the first ad object is still referenced");
            Native.call("ads.destroy");
            check(Calls.lastReceiver() == ads, "the call reached the new object");
        });

        runner.test("nativeDestroy forgets the system-function object on the main thread", () -> {
            system.nativeDestroy();
            equal(1, Native.pending(), "posted work");
            Native.call("sys.showMoreGame");
            equal("showMoreGame()", Calls.joined(), "call before the main thread ran");
            Native.drain();
            Native.call("sys.showMoreGame");
            logged("SystemFunctionManager::showMoreGame() failed!");
            system = new GXSystemFunction();
            Native.call("sys.cacheMoreGame");
            equal("showMoreGame() cacheMoreGame()", Calls.joined(), "calls");
        });

        runner.test("an object bound before the main thread forgets the one destroyed stays", () -> {
            GXSystemFunction old = system;
            old.nativeDestroy();
            system = new GXSystemFunction();
            Native.drain();
            Native.call("sys.showMoreGame");
            equal("showMoreGame()", Calls.joined(), "calls");
            check(Calls.lastReceiver() == system, "the call reached the new object");
        });

        runner.test("getFileNum asks the plain folder, then each search path until an answer", () -> {
            Native.setSearchPaths(new String[] {"assets/a/", "assets/b/", "assets/c/"});
            equal(3, Native.getFileNum("icons/"), "count");
            equal("listAssetFiles(icons/) listAssetFiles(a/icons/) listAssetFiles(b/icons/)", Calls.joined(),
                  "folders asked");
        });

        runner.test("getFileNum answers from its cache, 0 included", () -> {
            equal(3, Native.getFileNum("icons/"), "cached count");
            equal(0, Native.getFileNum("none/"), "count");
            equal("listAssetFiles(none/) listAssetFiles(a/none/) listAssetFiles(b/none/) listAssetFiles(c/none/)",
                  Calls.joined(), "folders asked");
            Calls.clear();
            equal(0, Native.getFileNum("none/"), "cached 0");
            equal("", Calls.joined(), "folders asked again");
        });

        runner.test("getFileNum removes \"assets/\" only in front of a search path", () -> {
            Native.setSearchPaths(new String[] {"plain/", "x/assets/y/"});
            equal(1, Native.getFileNum("stickers/"), "count");
            equal("listAssetFiles(stickers/) listAssetFiles(plain/stickers/) listAssetFiles(x/assets/y/stickers/)",
                  Calls.joined(), "folders asked");
        });

        runner.test("getFileNum over many search paths leaves no local references behind", () -> {
            String[] paths = new String[40];
            for (int i = 0; i < paths.length; i++) paths[i] = "assets/p" + i + "/";
            Native.setSearchPaths(paths);
            equal(0, Native.getFileNum("many/"), "count");
            equal(41, Calls.joined().split(" ").length, "folders asked");
        });

        runner.test("device information reads the launch activity's display once", () -> {
            String info = Native.call("device.machineInfo");
            check(info.matches("[^|]+\\|Linux\\|4\\.589"), "machine info " + info);
            activity.getResources().getDisplayMetrics().widthPixels = 100;
            equal(info, Native.call("device.machineInfo"), "cached machine info");
            equal("7", Native.call("device.versionCode"), "int method of the activity");
            equal("0", Native.call("device.missingMethod"), "missing int method");
        });

        runner.runAndExit();
    }

    private static String lastCall() {
        return Calls.last();
    }

    private static void empty(File folder) {
        File[] entries = folder.listFiles();
        if (entries == null) return;
        for (File entry : entries) {
            if (entry.isDirectory()) empty(entry);
            entry.delete();
        }
    }
}
