<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>BookingStatus</name>
    <message>
        <source>Show bookings</source>
        <translation>Tampilkan pemesanan</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Menunggu pembayaran</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>Belum tersedia</translation>
    </message>
</context>
<context>
    <name>Calender</name>
    <message>
        <source>Travel date</source>
        <translation>Tanggal perjalanan</translation>
    </message>
    <message>
        <source>Chosen date</source>
        <translation>Tanggal dipilih</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Pilih</translation>
    </message>
</context>
<context>
    <name>Complete</name>
    <message>
        <source>You are all set</source>
        <translation>Semua sudah siap</translation>
    </message>
    <message>
        <source>Welcome, %1.</source>
        <translation>Selamat datang, %1.</translation>
    </message>
    <message>
        <source>Welcome to Vantora.</source>
        <translation>Selamat datang di Vantora.</translation>
    </message>
    <message>
        <source>Your number is saved on this phone, so next time you go straight to your trips. A short tour of the app comes next.</source>
        <translation>Nomor Anda tersimpan di ponsel ini, jadi lain kali Anda langsung masuk ke perjalanan Anda. Berikutnya, tur singkat aplikasi.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Lanjut</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FormField</name>
    <message>
        <source>not chosen</source>
        <translation>belum dipilih</translation>
    </message>
</context>
<context>
    <name>ItemList</name>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>My tickets</source>
        <translation>Tiket saya</translation>
    </message>
</context>
<context>
    <name>MainApplication</name>
    <message>
        <source>Home</source>
        <translation>Beranda</translation>
    </message>
</context>
<context>
    <name>MainLicenseAgreement</name>
    <message>
        <source>This agreement is between you and Vantora, the operator of the Vantora intercity shuttle service, and covers your use of the Vantora app. By tapping Accept you agree to it. If you do not agree, tap Decline and do not use the app.</source>
        <translation>Perjanjian ini dibuat antara Anda dan Vantora, operator layanan shuttle antarkota Vantora, dan berlaku untuk penggunaan aplikasi Vantora oleh Anda. Dengan mengetuk Setuju, Anda menyetujuinya. Jika Anda tidak setuju, ketuk Tolak dan jangan gunakan aplikasi ini.</translation>
    </message>
    <message>
        <source>1. Your account</source>
        <translation>1. Akun Anda</translation>
    </message>
    <message>
        <source>You register with a mobile phone number that you own or are allowed to use. We confirm it by sending a code by SMS. Give your real name and an e-mail address you read: your name is printed on your tickets and we send booking details to the address. Keep your phone secure; anyone who can use your phone can use your account.</source>
        <translation>Anda mendaftar dengan nomor ponsel milik Anda atau yang boleh Anda gunakan. Kami mengonfirmasinya dengan mengirim kode melalui SMS. Berikan nama asli Anda dan alamat e-mail yang Anda baca: nama Anda dicetak pada tiket dan rincian pemesanan kami kirim ke alamat tersebut. Jaga keamanan ponsel Anda; siapa pun yang dapat memakai ponsel Anda dapat memakai akun Anda.</translation>
    </message>
    <message>
        <source>2. Bookings</source>
        <translation>2. Pemesanan</translation>
    </message>
    <message>
        <source>A booking is for the trip, date, departure time and seats shown when you confirm it. Seats are held for you only once the booking is made. Check the details before you confirm: the passenger names must match the travellers&apos; identity documents.</source>
        <translation>Pemesanan berlaku untuk perjalanan, tanggal, jam keberangkatan, dan kursi yang ditampilkan saat Anda mengonfirmasinya. Kursi baru disimpan untuk Anda setelah pemesanan dibuat. Periksa rinciannya sebelum mengonfirmasi: nama penumpang harus sesuai dengan kartu identitas para penumpang.</translation>
    </message>
    <message>
        <source>3. Prices and payment</source>
        <translation>3. Harga dan pembayaran</translation>
    </message>
    <message>
        <source>Prices are in Indonesian rupiah (IDR) and include the fees shown before you pay. If you choose to pay later, pay within the time shown in My bookings; an unpaid booking is cancelled when that time runs out and its seats are released. Payments are handled by the bank or payment provider you choose, under their own terms.</source>
        <translation>Harga dalam rupiah (IDR) dan sudah termasuk biaya yang ditampilkan sebelum Anda membayar. Jika Anda memilih membayar nanti, bayarlah dalam batas waktu yang ditampilkan di Pesanan saya; pemesanan yang belum dibayar dibatalkan saat waktunya habis dan kursinya dilepas. Pembayaran ditangani oleh bank atau penyedia pembayaran pilihan Anda, menurut ketentuan mereka sendiri.</translation>
    </message>
    <message>
        <source>4. Reschedules and refunds</source>
        <translation>4. Jadwal ulang dan pengembalian dana</translation>
    </message>
    <message>
        <source>5. Travelling with us</source>
        <translation>5. Bepergian bersama kami</translation>
    </message>
    <message>
        <source>Be at the departure point before the departure time with your booking code. The driver may refuse a passenger who endangers others or breaks the law. Trips can be delayed or changed by traffic, weather or events outside our control; when we cancel a trip, we offer another trip or a full refund.</source>
        <translation>Datanglah ke titik keberangkatan sebelum jam keberangkatan dengan membawa kode pemesanan Anda. Pengemudi dapat menolak penumpang yang membahayakan orang lain atau melanggar hukum. Perjalanan dapat tertunda atau berubah karena lalu lintas, cuaca, atau kejadian di luar kendali kami; jika kami membatalkan perjalanan, kami menawarkan perjalanan lain atau pengembalian dana penuh.</translation>
    </message>
    <message>
        <source>6. Your information</source>
        <translation>6. Data Anda</translation>
    </message>
    <message>
        <source>We keep your phone number, name, e-mail address and bookings to provide the service, to contact you about your trips and to meet our legal duties. We do not sell your information. The app stores your phone number on this phone so that you stay signed in; re-registering in Profile removes it. You can ask customer service to see or correct what we hold about you.</source>
        <translation>Kami menyimpan nomor ponsel, nama, alamat e-mail, dan pemesanan Anda untuk menyediakan layanan, menghubungi Anda mengenai perjalanan Anda, dan memenuhi kewajiban hukum kami. Kami tidak menjual data Anda. Aplikasi menyimpan nomor ponsel Anda di ponsel ini agar Anda tetap masuk; registrasi ulang di Profil menghapusnya. Anda dapat meminta layanan pelanggan untuk melihat atau memperbaiki data Anda yang kami simpan.</translation>
    </message>
    <message>
        <source>7. Using the app fairly</source>
        <translation>7. Penggunaan aplikasi secara wajar</translation>
    </message>
    <message>
        <source>Do not use the app to make bookings you do not mean to use, to hold seats for resale, or to interfere with the service or other customers. We may suspend an account that does.</source>
        <translation>Jangan gunakan aplikasi untuk membuat pemesanan yang tidak akan Anda gunakan, menahan kursi untuk dijual kembali, atau mengganggu layanan maupun pelanggan lain. Kami dapat menangguhkan akun yang melakukannya.</translation>
    </message>
    <message>
        <source>8. Changes and contact</source>
        <translation>8. Perubahan dan kontak</translation>
    </message>
    <message>
        <source>We may change this agreement; the app shows the new version before you register again. If you have a question or a complaint, contact customer service through Contact us in the app. This agreement is governed by the laws of the Republic of Indonesia.</source>
        <translation>Kami dapat mengubah perjanjian ini; aplikasi menampilkan versi barunya sebelum Anda mendaftar lagi. Jika Anda memiliki pertanyaan atau keluhan, hubungi layanan pelanggan melalui Hubungi kami di aplikasi. Perjanjian ini tunduk pada hukum Republik Indonesia.</translation>
    </message>
    <message>
        <source>End-user agreement</source>
        <translation>Perjanjian pengguna</translation>
    </message>
    <message>
        <source>Please read it before you register.</source>
        <translation>Mohon baca sebelum Anda mendaftar.</translation>
    </message>
    <message>
        <source>Tapping Accept means you agree to these terms.</source>
        <translation>Mengetuk Setuju berarti menyetujui ketentuan ini.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Setuju</translation>
    </message>
    <message>
        <source>Decline and close</source>
        <translation>Tolak dan tutup</translation>
    </message>
    <message>
        <source>You can move a paid booking to another trip or ask for a refund in the app, within the limits shown there. A reschedule may cost a fee or a price difference. Refunds go to the bank account or wallet you name, less the refund fee, and arrive within 14 working days.</source>
        <translation>Anda dapat memindahkan pemesanan yang sudah dibayar ke perjalanan lain atau meminta pengembalian dana di aplikasi, dalam batas yang ditampilkan di sana. Jadwal ulang dapat dikenai biaya atau selisih harga. Pengembalian dana dikirim ke rekening bank atau dompet digital yang Anda sebutkan, dikurangi biaya pengembalian dana, dan diterima dalam 14 hari kerja.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Banner %1 of %2</source>
        <extracomment>The first of the two banner pictures.
----------
The second of the two banner pictures.</extracomment>
        <translation>Banner %1 dari %2</translation>
    </message>
    <message>
        <source>Your next trip</source>
        <translation>Perjalanan berikutnya</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Tiket</translation>
    </message>
    <message>
        <source>Your next trip, %1, %2, show the ticket</source>
        <extracomment>%1 is the route, %2 the departure&apos;s date and time.</extracomment>
        <translation>Perjalanan berikutnya, %1, %2, tampilkan tiket</translation>
    </message>
    <message>
        <source>Book a trip</source>
        <translation>Pesan perjalanan</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Lokasi</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Hubungi kami</translation>
    </message>
</context>
<context>
    <name>MainPopup</name>
    <message>
        <source>Loading...</source>
        <translation>Memuat...</translation>
    </message>
</context>
<context>
    <name>MainSplashScreen</name>
    <message>
        <source>Vantora, intercity shuttle</source>
        <translation>Vantora, shuttle antarkota</translation>
    </message>
</context>
<context>
    <name>MainTickets</name>
    <message>
        <source>My tickets</source>
        <translation>Tiket saya</translation>
    </message>
    <message>
        <source>No tickets are kept on this phone.</source>
        <translation>Tidak ada tiket yang tersimpan di ponsel ini.</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>Earlier ticket</source>
        <translation>Tiket sebelumnya</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Later ticket</source>
        <translation>Tiket berikutnya</translation>
    </message>
</context>
<context>
    <name>MainTutorial</name>
    <message>
        <source>Skip</source>
        <translation>Lewati</translation>
    </message>
    <message>
        <source>Skip the tour</source>
        <translation>Lewati tur</translation>
    </message>
    <message>
        <source>Swipe for more  ›</source>
        <translation>Geser untuk lanjut  ›</translation>
    </message>
    <message>
        <source>Get started  ›</source>
        <translation>Mulai  ›</translation>
    </message>
    <message>
        <source>Finish the tour</source>
        <translation>Selesaikan tur</translation>
    </message>
    <message>
        <source>Registration</source>
        <extracomment>The tour&apos;s page titles, one a step of using the app.</extracomment>
        <translation>Registrasi</translation>
    </message>
    <message>
        <source>Make Your Order</source>
        <translation>Buat Pesanan Anda</translation>
    </message>
    <message>
        <source>Choose Your Schedule</source>
        <translation>Pilih Jadwal Anda</translation>
    </message>
    <message>
        <source>Choose Your Seat</source>
        <translation>Pilih Kursi Anda</translation>
    </message>
    <message>
        <source>Manage Your Booking</source>
        <translation>Kelola Pemesanan Anda</translation>
    </message>
</context>
<context>
    <name>MenuTopBar</name>
    <message>
        <source>My profile</source>
        <translation>Profil saya</translation>
    </message>
    <message>
        <source>My bookings</source>
        <translation>Pemesanan Saya</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Pesan</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Lokasi</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>MyProfile</name>
    <message>
        <source>Registered customer</source>
        <translation>Pelanggan terdaftar</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Nomor ponsel</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>New phone number?</source>
        <translation>Nomor ponsel baru?</translation>
    </message>
    <message>
        <source>Re-register with your new number. You confirm it with an SMS code, and your account and bookings move with you.</source>
        <translation>Daftar ulang dengan nomor baru Anda. Anda mengonfirmasinya dengan kode SMS, dan akun serta pemesanan Anda ikut pindah.</translation>
    </message>
    <message>
        <source>Re-register</source>
        <translation>Daftar ulang</translation>
    </message>
    <message>
        <source>Re-registrasi</source>
        <translation>Registrasi ulang</translation>
    </message>
    <message>
        <source>YES</source>
        <extracomment>The answers to the re-registration question.</extracomment>
        <translation>YA</translation>
    </message>
    <message>
        <source>NO</source>
        <extracomment>The answers to the re-registration question.</extracomment>
        <translation>TIDAK</translation>
    </message>
</context>
<context>
    <name>Other</name>
    <message>
        <source>Information</source>
        <translation>Informasi</translation>
    </message>
    <message>
        <source>About Vantora, and how to reach customer service.</source>
        <translation>Tentang Vantora, dan cara menghubungi layanan pelanggan.</translation>
    </message>
    <message>
        <source>About Vantora</source>
        <translation>Tentang Vantora</translation>
    </message>
    <message>
        <source>Who we are and how we travel</source>
        <translation>Siapa kami dan cara kami melayani</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Hubungi kami</translation>
    </message>
    <message>
        <source>Call or e-mail customer service</source>
        <translation>Telepon atau e-mail layanan kami</translation>
    </message>
    <message>
        <source>Scheduled shuttles between Jakarta, Bandung and Soekarno-Hatta Airport.</source>
        <translation>Shuttle terjadwal antara Jakarta, Bandung, dan Bandara Soekarno-Hatta.</translation>
    </message>
    <message>
        <source>Who we are</source>
        <translation>Siapa kami</translation>
    </message>
    <message>
        <source>Vantora runs shuttles at fixed times between our own pools in Jakarta, Bandung and at Soekarno-Hatta Airport. Every trip leaves on the minute it is published, whether it is full or not.</source>
        <translation>Vantora menjalankan shuttle pada jam tetap antara pool kami sendiri di Jakarta, Bandung, dan Bandara Soekarno-Hatta. Setiap perjalanan berangkat tepat pada menit yang diumumkan, penuh ataupun tidak.</translation>
    </message>
    <message>
        <source>Your seat, booked ahead</source>
        <translation>Kursi Anda, dipesan di muka</translation>
    </message>
    <message>
        <source>Book up to two passengers per booking, choose your seats on the vehicle&apos;s seat map and pay at once or later by bank transfer. Your seat is yours from the moment the booking is paid.</source>
        <translation>Pesan hingga dua penumpang per pemesanan, pilih kursi Anda pada denah kursi kendaraan, lalu bayar langsung atau nanti melalui transfer bank. Kursi menjadi milik Anda sejak pemesanan dibayar.</translation>
    </message>
    <message>
        <source>Changes and refunds</source>
        <translation>Perubahan dan pengembalian dana</translation>
    </message>
    <message>
        <source>A paid booking can be moved to another trip or refunded to a bank account or a GoPay wallet from My bookings, under the terms shown there.</source>
        <translation>Pemesanan yang sudah dibayar dapat dipindahkan ke perjalanan lain atau dikembalikan dananya ke rekening bank atau dompet GoPay dari Pesanan saya, sesuai ketentuan yang ditampilkan di sana.</translation>
    </message>
    <message>
        <source>On the road</source>
        <translation>Di perjalanan</translation>
    </message>
    <message>
        <source>Licensed drivers who rest between trips, air-conditioned vehicles serviced on a fixed schedule, and a seat belt at every seat.</source>
        <translation>Pengemudi berlisensi yang beristirahat di antara perjalanan, kendaraan ber-AC yang dirawat secara terjadwal, dan sabuk pengaman di setiap kursi.</translation>
    </message>
    <message>
        <source>Customer service answers every day from 06:00 to 22:00. Keep your booking code at hand.</source>
        <extracomment>The hours in the reader&apos;s own form of clock times.</extracomment>
        <translation>Layanan pelanggan melayani setiap hari pukul 06.00 hingga 22.00. Siapkan kode pemesanan Anda.</translation>
    </message>
    <message>
        <source>Phone</source>
        <comment>a telephone number to call, not the device</comment>
        <translation>Telepon</translation>
    </message>
    <message>
        <source>Call customer service</source>
        <translation>Telepon layanan pelanggan</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Write an e-mail</source>
        <translation>Tulis e-mail</translation>
    </message>
    <message>
        <source>Email is not enabled on device.</source>
        <translation>E-mail belum diaktifkan di perangkat ini.</translation>
    </message>
    <message>
        <source>Mail sent.</source>
        <translation>E-mail terkirim.</translation>
    </message>
    <message>
        <source>Mail Failed!</source>
        <translation>E-mail gagal dikirim!</translation>
    </message>
</context>
<context>
    <name>RegistrationHead</name>
    <message>
        <source>Step %1 of %2</source>
        <extracomment>The registration&apos;s steps: this one, then how many there are.</extracomment>
        <translation>Langkah %1 dari %2</translation>
    </message>
</context>
<context>
    <name>SendSMS</name>
    <message>
        <source>- Your Phone Number -</source>
        <translation>- Nomor Ponsel Anda -</translation>
    </message>
    <message>
        <source>Your phone number</source>
        <translation>Nomor ponsel Anda</translation>
    </message>
    <message>
        <source>We send a code by SMS to confirm that the number is yours.</source>
        <translation>Kami mengirim kode melalui SMS untuk memastikan nomor ini milik Anda.</translation>
    </message>
    <message>
        <source>Mobile number</source>
        <translation>Nomor ponsel</translation>
    </message>
    <message>
        <source>Type the number as you would dial it, digits only, such as 081234567890.</source>
        <extracomment>The example number stays as it is: it is what the customer types.</extracomment>
        <translation>Ketik nomor seperti saat Anda meneleponnya, hanya angka, misalnya 081234567890.</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Kirim kode</translation>
    </message>
</context>
<context>
    <name>TicketView</name>
    <message>
        <source>Ticket QR code</source>
        <translation>Kode QR tiket</translation>
    </message>
    <message>
        <source>Departs from</source>
        <translation>Berangkat dari</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Kursi</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Penumpang</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Dibayar</translation>
    </message>
    <message>
        <source>Booking number</source>
        <translation>Nomor pemesanan</translation>
    </message>
</context>
<context>
    <name>UserProfile</name>
    <message>
        <source>Welcome back</source>
        <translation>Selamat datang kembali</translation>
    </message>
    <message>
        <source>About you</source>
        <translation>Tentang Anda</translation>
    </message>
    <message>
        <source>We found your details. Check them and continue.</source>
        <translation>Kami menemukan data Anda. Periksa, lalu lanjutkan.</translation>
    </message>
    <message>
        <source>Your name goes on your tickets; we send booking details to your e-mail.</source>
        <translation>Nama Anda tercetak di tiket; rincian pemesanan kami kirim ke e-mail Anda.</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nama lengkap</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Alamat e-mail</translation>
    </message>
    <message>
        <source>Use lower-case letters for the e-mail address.</source>
        <translation>Gunakan huruf kecil untuk alamat e-mail.</translation>
    </message>
    <message>
        <source>Checking your number…</source>
        <translation>Memeriksa nomor Anda…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Masukkan nama Anda</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Masukkan e-mail Anda</translation>
    </message>
</context>
<context>
    <name>VerifyCode</name>
    <message>
        <source>Enter the code</source>
        <translation>Masukkan kode</translation>
    </message>
    <message>
        <source>We sent it by SMS to %1.</source>
        <translation>Kami mengirimkannya melalui SMS ke %1.</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Kode verifikasi</translation>
    </message>
    <message>
        <source>No SMS yet?</source>
        <translation>Belum menerima SMS?</translation>
    </message>
    <message>
        <source>Send a new code</source>
        <translation>Kirim kode baru</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifikasi</translation>
    </message>
    <message>
        <source>Enter your code</source>
        <translation>Masukkan kode Anda</translation>
    </message>
</context>
<context>
    <name>core::Message</name>
    <message>
        <source>Request code success</source>
        <translation>Kode berhasil diminta</translation>
    </message>
    <message>
        <source>By re-registering you will need to validate your number again. Please confirm to re-register?</source>
        <translation>Dengan registrasi ulang, Anda perlu memvalidasi nomor Anda lagi. Konfirmasi untuk registrasi ulang?</translation>
    </message>
    <message>
        <source>Please make sure you have an internet connection and try again.</source>
        <translation>Pastikan Anda terhubung ke internet, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Sorry our system has experienced an internal error, we will fix it as soon possible.</source>
        <translation>Maaf, sistem kami mengalami gangguan internal. Kami akan segera memperbaikinya.</translation>
    </message>
    <message>
        <source>Your Session Has Expired.</source>
        <translation>Sesi Anda telah berakhir.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking?</source>
        <translation>Apakah Anda yakin ingin membatalkan pemesanan ini?</translation>
    </message>
    <message>
        <source>Connetion lost</source>
        <translation>Koneksi terputus</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Koneksi terputus</translation>
    </message>
    <message>
        <source>Vantora error(%1)</source>
        <extracomment>The title of a server&apos;s error dialog; %1 is the reply&apos;s status, such as 500.</extracomment>
        <translation>Kesalahan Vantora (%1)</translation>
    </message>
</context>
<context>
    <name>mobile::popup::ItemList</name>
    <message>
        <source>Showing the first %1 entries</source>
        <extracomment>Under a picker&apos;s list that was cut; %1 is how many entries it shows.</extracomment>
        <translation>Menampilkan %1 pilihan pertama</translation>
    </message>
</context>
<context>
    <name>movieclips::MainApplication</name>
    <message>
        <source>Welcome, %1</source>
        <extracomment>The greeting over the sections; %1 is the customer&apos;s name.</extracomment>
        <translation>Selamat datang, %1</translation>
    </message>
</context>
<context>
    <name>movieclips::MainMenu</name>
    <message>
        <source>Welcome, %1</source>
        <extracomment>The greeting at the top of the home screen; %1 is the customer&apos;s name.</extracomment>
        <translation>Selamat datang, %1</translation>
    </message>
    <message>
        <source>Seats %1</source>
        <extracomment>The seats of the next trip; %1 lists the seat numbers, such as &quot;3, 4&quot;.</extracomment>
        <translation>Kursi %1</translation>
    </message>
</context>
<context>
    <name>movieclips::MainTickets</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which of the kept tickets shows: %1 is its place, %2 how many there are.</extracomment>
        <translation>%1 dari %2</translation>
    </message>
</context>
<context>
    <name>movieclips::application::MyProfile</name>
    <message>
        <source>The language is changed for now, but this phone could not keep the choice for the next start.</source>
        <translation>Bahasa sudah diganti untuk saat ini, tetapi ponsel ini tidak dapat menyimpan pilihan tersebut untuk pembukaan berikutnya.</translation>
    </message>
</context>
<context>
    <name>movieclips::application::TicketCard</name>
    <message>
        <source>%1 (free)</source>
        <extracomment>A ticket&apos;s paid amount when the booking cost nothing; %1 is the amount, such as IDR 0.</extracomment>
        <translation>%1 (gratis)</translation>
    </message>
</context>
<context>
    <name>utils::TicketCode</name>
    <message>
        <source>This ticket could not be checked</source>
        <translation>Tiket ini tidak dapat diperiksa</translation>
    </message>
</context>
</TS>
