<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>BookingRows</name>
    <message>
        <source>Time: %1</source>
        <translation>Jam: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Tanggal: %1</translation>
    </message>
    <message>
        <source>Route: %1</source>
        <translation>Rute: %1</translation>
    </message>
    <message>
        <source>Refund: %1 to %2</source>
        <extracomment>A refund&apos;s amount and where it goes, such as &quot;Refund: IDR 243,000 to BCA&quot;.</extracomment>
        <translation>Pengembalian dana: %1 ke %2</translation>
    </message>
    <message>
        <source>Refund: %1</source>
        <translation>Pengembalian dana: %1</translation>
    </message>
    <message>
        <source>Refund to %1</source>
        <extracomment>Where a refund goes, a bank&apos;s name or GoPay.</extracomment>
        <translation>Pengembalian dana ke %1</translation>
    </message>
    <message>
        <source>Requested %1</source>
        <extracomment>When the refund was asked for, such as &quot;Requested Sat, 26 Dec 2026, 19:30&quot;.</extracomment>
        <translation>Diajukan %1</translation>
    </message>
    <message>
        <source>The refund has been sent.</source>
        <translation>Dana sudah dikirim.</translation>
    </message>
    <message>
        <source>The refund is on its way.</source>
        <translation>Dana sedang dalam proses pengembalian.</translation>
    </message>
    <message>
        <source>This is the move of booking %1 to a new trip. If it is not paid by its payment deadline, the move lapses and booking %1 stays as it was.</source>
        <translation>Ini adalah pemindahan pemesanan %1 ke perjalanan baru. Jika tidak dibayar sebelum batas waktu pembayarannya, pemindahan batal dan pemesanan %1 tetap seperti semula.</translation>
    </message>
    <message>
        <source>Seat quantity: %1</source>
        <translation>Jumlah kursi: %1</translation>
    </message>
</context>
<context>
    <name>BookingStatus</name>
    <message>
        <source>Show bookings</source>
        <translation>Tampilkan pemesanan</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Belum dibayar</translation>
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
        <translation>Lanjut</translation>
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
    <name>ChoiceList</name>
    <message>
        <source>Showing the first %1 banks</source>
        <translation>Menampilkan %1 bank pertama</translation>
    </message>
    <message>
        <source>Showing the first %1 reasons</source>
        <translation>Menampilkan %1 alasan pertama</translation>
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
        <translation>Nomor Anda tersimpan di ponsel ini, jadi lain kali Anda langsung masuk ke perjalanan Anda. Berikutnya, tur singkat tentang aplikasi ini.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Lanjut</translation>
    </message>
    <message>
        <source>✓</source>
        <extracomment>The tick drawn in the success badge; a sign, the same in every language</extracomment>
        <translation>✓</translation>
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
    <name>EnterPassengerData</name>
    <message>
        <source>PASSENGER</source>
        <translation>PENUMPANG</translation>
    </message>
    <message>
        <source>Check your booking</source>
        <translation>Periksa pemesanan Anda</translation>
    </message>
    <message>
        <source>Tickets are issued to the account holder.</source>
        <translation>Tiket diterbitkan atas nama pemilik akun.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telepon</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Rute</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Keberangkatan</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Kursi</translation>
    </message>
    <message>
        <source>Price per seat</source>
        <translation>Harga per kursi</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Promo code</source>
        <translation>Kode promo</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>To pay</source>
        <translation>Harus dibayar</translation>
    </message>
    <message>
        <source>Have a promo code?</source>
        <translation>Punya kode promo?</translation>
    </message>
    <message>
        <source>Close promo code</source>
        <translation>Tutup kode promo</translation>
    </message>
    <message>
        <source>Enter a promo code</source>
        <translation>Masukkan kode promo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Pakai</translation>
    </message>
    <message>
        <source>Apply promo code</source>
        <translation>Pakai kode promo</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Konfirmasi</translation>
    </message>
    <message>
        <source>Choose payment</source>
        <translation>Pilih pembayaran</translation>
    </message>
    <message>
        <source>No Coupon code exists!</source>
        <translation>Kode kupon tidak ditemukan!</translation>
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
    <name>Location</name>
    <message>
        <source>Departure places</source>
        <translation>Tempat keberangkatan</translation>
    </message>
    <message>
        <source>Our shuttles leave from five places in three areas. Be at the counter 30 minutes before your departure.</source>
        <translation>Shuttle kami berangkat dari lima tempat di tiga wilayah. Datanglah ke loket 30 menit sebelum keberangkatan Anda.</translation>
    </message>
    <message>
        <source>Blok M and Kelapa Gading</source>
        <translation>Blok M dan Kelapa Gading</translation>
    </message>
    <message>
        <source>Open daily 04:30 – 21:00</source>
        <translation>Buka setiap hari 04.30–21.00</translation>
    </message>
    <message>
        <source>Dipati Ukur and Pasteur</source>
        <translation>Dipati Ukur dan Pasteur</translation>
    </message>
    <message>
        <source>Soekarno-Hatta Airport</source>
        <translation>Bandara Soekarno-Hatta</translation>
    </message>
    <message>
        <source>Bandara Soekarno-Hatta, Terminal 3</source>
        <translation>Bandara Soekarno-Hatta, Terminal 3</translation>
    </message>
    <message>
        <source>Open daily 04:00 – 21:00</source>
        <translation>Buka setiap hari 04.00–21.00</translation>
    </message>
    <message>
        <source>Two departure places. Check in 30 minutes before departure.</source>
        <translation>Dua tempat keberangkatan. Lapor diri 30 menit sebelum keberangkatan.</translation>
    </message>
    <message>
        <source>Terminal Blok M, Jl. Sultan Hasanudin, Kebayoran Baru, South Jakarta 12160. The Vantora counter is at the north bay, next to the MRT exit.</source>
        <translation>Terminal Blok M, Jl. Sultan Hasanudin, Kebayoran Baru, Jakarta Selatan 12160. Loket Vantora ada di jalur utara, di sebelah pintu keluar MRT.</translation>
    </message>
    <message>
        <source>Every day 04:30 – 21:00. Departures 05:00 to 19:30.</source>
        <translation>Setiap hari 04.30–21.00. Keberangkatan pukul 05.00 sampai 19.30.</translation>
    </message>
    <message>
        <source>Jl. Boulevard Raya, Kelapa Gading, North Jakarta 14240. The counter faces the TransJakarta Boulevard stop.</source>
        <translation>Jl. Boulevard Raya, Kelapa Gading, Jakarta Utara 14240. Loket menghadap halte TransJakarta Boulevard.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Perlu diketahui</translation>
    </message>
    <message>
        <source>Show your booking number, or the name and phone number you booked with, at the counter. Each passenger may bring one suitcase and one small bag.</source>
        <translation>Tunjukkan nomor pemesanan Anda, atau nama dan nomor ponsel yang Anda pakai untuk memesan, di loket. Setiap penumpang boleh membawa satu koper dan satu tas kecil.</translation>
    </message>
    <message>
        <source>Jl. Dipati Ukur, Coblong, Bandung 40132, across from the university campus.</source>
        <translation>Jl. Dipati Ukur, Coblong, Bandung 40132, di seberang kampus universitas.</translation>
    </message>
    <message>
        <source>Jl. Dr. Djunjunan, Pasteur, Sukajadi, Bandung 40162, two minutes from the Pasteur toll exit.</source>
        <translation>Jl. Dr. Djunjunan, Pasteur, Sukajadi, Bandung 40162, dua menit dari gerbang keluar tol Pasteur.</translation>
    </message>
    <message>
        <source>Bandara Soekarno-Hatta. Check in 30 minutes before departure.</source>
        <translation>Bandara Soekarno-Hatta. Lapor diri 30 menit sebelum keberangkatan.</translation>
    </message>
    <message>
        <source>Terminal 3, arrival level, shuttle and bus area, Tangerang, Banten 19120. From Terminal 1 or 2, take the free Skytrain to Terminal 3.</source>
        <translation>Terminal 3, lantai kedatangan, area shuttle dan bus, Tangerang, Banten 19120. Dari Terminal 1 atau 2, naik Skytrain gratis ke Terminal 3.</translation>
    </message>
    <message>
        <source>Every day 04:00 – 21:00. Departures 05:00 to 19:30; book one at least 90 minutes after your flight lands.</source>
        <translation>Setiap hari 04.00–21.00. Keberangkatan pukul 05.00 sampai 19.30; pesan keberangkatan paling cepat 90 menit setelah pesawat Anda mendarat.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Petunjuk arah</translation>
    </message>
    <message>
        <source>Directions to %1</source>
        <extracomment>%1 is the name of the departure place.</extracomment>
        <translation>Petunjuk arah ke %1</translation>
    </message>
    <message>
        <source>All places</source>
        <translation>Semua tempat</translation>
    </message>
    <message>
        <source>Jakarta</source>
        <extracomment>A city, as its name is written in the language</extracomment>
        <translation>Jakarta</translation>
    </message>
    <message>
        <source>Bandung</source>
        <extracomment>A city, as its name is written in the language</extracomment>
        <translation>Bandung</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>My tickets</source>
        <translation>Tiket Saya</translation>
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
        <translation>Harga dalam rupiah (IDR) dan sudah termasuk biaya yang ditampilkan sebelum Anda membayar. Jika Anda memilih membayar nanti, bayarlah dalam batas waktu yang ditampilkan di Pemesanan Saya; pemesanan yang belum dibayar dibatalkan saat waktunya habis dan kursinya dilepas. Pembayaran ditangani oleh bank atau penyedia pembayaran pilihan Anda, menurut ketentuan mereka sendiri.</translation>
    </message>
    <message>
        <source>4. Reschedules and refunds</source>
        <translation>4. Ubah jadwal dan pengembalian dana</translation>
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
        <translation>Anda dapat memindahkan pemesanan yang sudah dibayar ke perjalanan lain atau meminta pengembalian dana di aplikasi, dalam batas yang ditampilkan di sana. Ubah jadwal dapat dikenai biaya atau selisih harga. Pengembalian dana dikirim ke rekening bank atau dompet digital yang Anda sebutkan, dikurangi biaya pengembalian dana, dan diterima dalam 14 hari kerja.</translation>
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
        <translation>Tiket Saya</translation>
    </message>
    <message>
        <source>No tickets are kept on this phone.</source>
        <translation>Tidak ada tiket yang tersimpan di ponsel ini.</translation>
    </message>
    <message>
        <source>Earlier ticket</source>
        <translation>Tiket sebelumnya</translation>
    </message>
    <message>
        <source>Later ticket</source>
        <translation>Tiket berikutnya</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Berikutnya</translation>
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
        <translation>Profil Saya</translation>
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
    <name>MyOrder</name>
    <message>
        <source>My bookings</source>
        <translation>Pemesanan Saya</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>Menampilkan</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>Choose which bookings to show</source>
        <translation>Pilih pemesanan yang ditampilkan</translation>
    </message>
    <message>
        <source>No paid bookings.</source>
        <translation>Tidak ada pemesanan yang lunas.</translation>
    </message>
    <message>
        <source>No cancelled bookings.</source>
        <translation>Tidak ada pemesanan yang dibatalkan.</translation>
    </message>
    <message>
        <source>No bookings waiting for payment.</source>
        <translation>Tidak ada pemesanan yang menunggu pembayaran.</translation>
    </message>
    <message>
        <source>Booking %1</source>
        <extracomment>A booking&apos;s number in the list, such as &quot;Booking 1008100000000301&quot;; keep it short.</extracomment>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>To pay %1</source>
        <extracomment>The amount still due on a pending booking, such as &quot;To pay IDR 270,000&quot;.</extracomment>
        <translation>Harus dibayar %1</translation>
    </message>
    <message>
        <source>to pay %1</source>
        <extracomment>Read out after a pending booking&apos;s route and date.</extracomment>
        <translation>harus dibayar %1</translation>
    </message>
    <message>
        <source>Cancel Booking</source>
        <translation>Batalkan pemesanan</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>TIDAK</translation>
    </message>
</context>
<context>
    <name>MyOrderDetail</name>
    <message>
        <source>Booking</source>
        <translation>Pemesanan</translation>
    </message>
    <message>
        <source>Still to pay</source>
        <translation>Sisa pembayaran</translation>
    </message>
    <message>
        <source>Pay before %1</source>
        <extracomment>The payment deadline of a pending booking, such as &quot;Pay before Sat, 26 Dec 2026, 19:30&quot;.</extracomment>
        <translation>Bayar sebelum %1</translation>
    </message>
    <message>
        <source>Pay now</source>
        <translation>Bayar sekarang</translation>
    </message>
    <message>
        <source>Virtual account</source>
        <translation>Virtual account</translation>
    </message>
    <message>
        <source>Pay by bank transfer to this number.</source>
        <translation>Bayar dengan transfer bank ke nomor ini.</translation>
    </message>
    <message>
        <source>Paid by bank transfer to this number.</source>
        <translation>Dibayar dengan transfer bank ke nomor ini.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Copy the virtual account number</source>
        <translation>Salin nomor virtual account</translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation>Ubah jadwal</translation>
    </message>
    <message>
        <source>Move to another trip</source>
        <translation>Pindah ke perjalanan lain</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Pengembalian dana</translation>
    </message>
    <message>
        <source>Money back to a bank account or GoPay</source>
        <translation>Dana kembali ke rekening bank atau GoPay</translation>
    </message>
    <message>
        <source>Show ticket</source>
        <translation>Lihat tiket</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Ke kalender</translation>
    </message>
    <message>
        <source>Cancel booking</source>
        <translation>Batalkan pemesanan</translation>
    </message>
    <message>
        <source>My bookings</source>
        <translation>Pemesanan Saya</translation>
    </message>
    <message>
        <source>Not available for this booking</source>
        <translation>Tidak tersedia untuk pemesanan ini</translation>
    </message>
    <message>
        <source>%1, not available</source>
        <translation>%1, tidak tersedia</translation>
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
        <translation>Lakukan registrasi ulang dengan nomor baru Anda. Anda mengonfirmasinya dengan kode SMS, dan akun serta pemesanan Anda ikut pindah.</translation>
    </message>
    <message>
        <source>Re-register</source>
        <translation>Registrasi ulang</translation>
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
    <name>OrderSuccess</name>
    <message>
        <source>Your booking is made</source>
        <translation>Pemesanan Anda berhasil</translation>
    </message>
    <message>
        <source>Waiting for payment</source>
        <translation>Menunggu pembayaran</translation>
    </message>
    <message>
        <source>your booking&apos;s total</source>
        <translation>total pemesanan Anda</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Kota</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Rute</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Keberangkatan</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Kursi</translation>
    </message>
    <message>
        <source>Fare</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Dibayar</translation>
    </message>
    <message>
        <source>To pay</source>
        <translation>Harus dibayar</translation>
    </message>
    <message>
        <source>Pay before</source>
        <translation>Bayar sebelum</translation>
    </message>
    <message>
        <source>Booking number</source>
        <translation>Nomor pemesanan</translation>
    </message>
    <message>
        <source>Pay by ATM transfer</source>
        <translation>Bayar dengan transfer ATM</translation>
    </message>
    <message>
        <source>Company code</source>
        <translation>Kode perusahaan</translation>
    </message>
    <message>
        <source>Virtual account number</source>
        <translation>Nomor virtual account</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Copy the virtual account number</source>
        <translation>Salin nomor virtual account</translation>
    </message>
    <message>
        <source>ATM TRANSFER</source>
        <translation>TRANSFER ATM</translation>
    </message>
    <message>
        <source>How to pay at an ATM</source>
        <translation>Cara membayar di ATM</translation>
    </message>
    <message>
        <source>Virtual account %1</source>
        <extracomment>%1 is the virtual account number.</extracomment>
        <translation>Virtual account %1</translation>
    </message>
    <message>
        <source>Insert your card at any ATM of a bank on the ATM Bersama, Prima or Alto network and enter your PIN.</source>
        <translation>Masukkan kartu Anda di ATM bank mana pun dalam jaringan ATM Bersama, Prima, atau Alto, lalu masukkan PIN Anda.</translation>
    </message>
    <message>
        <source>Choose Transfer, then Virtual Account (or Transfer to other bank and the bank code your ATM asks for).</source>
        <translation>Pilih Transfer, lalu Virtual Account (atau Transfer ke bank lain dan kode bank yang diminta ATM Anda).</translation>
    </message>
    <message>
        <source>Enter the virtual account number %1 and confirm.</source>
        <extracomment>%1 is the virtual account number.</extracomment>
        <translation>Masukkan nomor virtual account %1, lalu konfirmasi.</translation>
    </message>
    <message>
        <source>Check that the name shown is Vantora and that the amount is %1, then confirm the payment.</source>
        <extracomment>%1 is the amount, or the words for the booking&apos;s total.</extracomment>
        <translation>Pastikan nama yang tampil adalah Vantora dan jumlahnya %1, lalu konfirmasi pembayaran.</translation>
    </message>
    <message>
        <source>Keep the receipt. Your booking shows as paid in My bookings within a few minutes.</source>
        <translation>Simpan struknya. Dalam beberapa menit pemesanan Anda tampil sebagai lunas di Pemesanan Saya.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Lanjut</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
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
        <translation>Pemesanan yang sudah dibayar dapat dipindahkan ke perjalanan lain atau dikembalikan dananya ke rekening bank atau dompet GoPay dari Pemesanan Saya, sesuai ketentuan yang ditampilkan di sana.</translation>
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
    <name>PayBooking</name>
    <message>
        <source>How will you pay?</source>
        <translation>Pilih cara pembayaran</translation>
    </message>
    <message>
        <source>Pay now</source>
        <translation>Bayar sekarang</translation>
    </message>
</context>
<context>
    <name>PayBookingSuccess</name>
    <message>
        <source>seats</source>
        <translation>kursi</translation>
    </message>
    <message numerus="yes">
        <source>%n seat</source>
        <translation>
            <numerusform>%n kursi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n kursi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PaymentMethod</name>
    <message>
        <source>How would you like to pay?</source>
        <translation>Pilih cara pembayaran</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>PAYMENT</source>
        <translation>PEMBAYARAN</translation>
    </message>
    <message>
        <source>Pay later</source>
        <translation>Bayar nanti</translation>
    </message>
    <message>
        <source>Your seats are held for you. Pay before the deadline shown in My bookings, or they are released.</source>
        <translation>Kursi Anda kami tahan. Bayar sebelum batas waktu di Pemesanan Saya, atau kursi akan dilepas.</translation>
    </message>
    <message>
        <source>Showing the first %1 payment methods</source>
        <translation>Menampilkan %1 metode pembayaran pertama</translation>
    </message>
</context>
<context>
    <name>ReEnterPassengerData</name>
    <message>
        <source>Insufficient Payment: %1</source>
        <extracomment>The amount a move to another trip left to pay, such as &quot;Insufficient Payment: IDR 50,000&quot;.</extracomment>
        <translation>Kekurangan pembayaran: %1</translation>
    </message>
    <message>
        <source>Reschedule Fee: %1</source>
        <extracomment>The fee within the amount left to pay, such as &quot;Reschedule Fee: IDR 25,000&quot;.</extracomment>
        <translation>Biaya ubah jadwal: %1</translation>
    </message>
    <message>
        <source>Continue to payment</source>
        <translation>Lanjutkan ke pembayaran</translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation>Ubah jadwal</translation>
    </message>
    <message>
        <source>Reschedule success</source>
        <translation>Jadwal berhasil diubah</translation>
    </message>
    <message>
        <source>Reschedule success 
The amount still to pay could not be read. Please see My bookings or contact customer service.</source>
        <translation>Jadwal berhasil diubah 
Sisa pembayaran tidak dapat dibaca. Silakan lihat Pemesanan Saya atau hubungi layanan pelanggan.</translation>
    </message>
</context>
<context>
    <name>RefundBank</name>
    <message>
        <source>Refund to a bank account</source>
        <translation>Pengembalian dana ke rekening bank</translation>
    </message>
    <message>
        <source>The account must be in the name you give here.</source>
        <translation>Rekening harus atas nama yang Anda isi di sini.</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Choose your bank</source>
        <translation>Pilih bank Anda</translation>
    </message>
    <message>
        <source>Account holder&apos;s name</source>
        <translation>Nama pemilik rekening</translation>
    </message>
    <message>
        <source>As the bank has it</source>
        <translation>Sesuai data bank</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>Nomor rekening</translation>
    </message>
    <message>
        <source>For example 1234567890</source>
        <translation>Contoh: 1234567890</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Alasan</translation>
    </message>
    <message>
        <source>Why do you want a refund?</source>
        <translation>Pilih alasan Anda</translation>
    </message>
</context>
<context>
    <name>RefundForm</name>
    <message>
        <source>Refund</source>
        <translation>Ajukan pengembalian</translation>
    </message>
    <message>
        <source>You get back %1, %2; the details are below the form.</source>
        <extracomment>Above the refund form, such as &quot;You get back IDR 243,000, within 14 working days of your request; the details are below the form.&quot;</extracomment>
        <translation>Anda menerima kembali %1, %2; rinciannya ada di bawah formulir.</translation>
    </message>
    <message>
        <source>Working out your refund…</source>
        <translation>Menghitung pengembalian dana Anda…</translation>
    </message>
    <message>
        <source>The amount refunded will be shown in the answer to your request.</source>
        <translation>Jumlah dana yang dikembalikan akan ditampilkan dalam jawaban atas pengajuan Anda.</translation>
    </message>
    <message>
        <source>Your booking will be cancelled and its seats released.</source>
        <translation>Pemesanan Anda akan dibatalkan dan kursinya dilepas.</translation>
    </message>
    <message>
        <source>Your refund request has been received.</source>
        <translation>Pengajuan pengembalian dana Anda telah diterima.</translation>
    </message>
</context>
<context>
    <name>RefundGoPay</name>
    <message>
        <source>Refund to GoPay</source>
        <translation>Pengembalian dana ke GoPay</translation>
    </message>
    <message>
        <source>The wallet of the phone number you give here receives the money.</source>
        <translation>Dana dikirim ke dompet GoPay dari nomor ponsel yang Anda isi di sini.</translation>
    </message>
    <message>
        <source>Wallet holder&apos;s name</source>
        <translation>Nama pemilik dompet</translation>
    </message>
    <message>
        <source>As GoPay has it</source>
        <translation>Sesuai data GoPay</translation>
    </message>
    <message>
        <source>GoPay phone number</source>
        <translation>Nomor ponsel GoPay</translation>
    </message>
    <message>
        <source>For example 081234567890</source>
        <translation>Contoh: 081234567890</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Alasan</translation>
    </message>
    <message>
        <source>Why do you want a refund?</source>
        <translation>Pilih alasan Anda</translation>
    </message>
</context>
<context>
    <name>RefundMethod</name>
    <message>
        <source>Refund method</source>
        <translation>Metode pengembalian dana</translation>
    </message>
    <message>
        <source>Choose where your money goes.</source>
        <translation>Pilih ke mana dana Anda dikirim.</translation>
    </message>
    <message>
        <source>Refund charge: 10% of the amount paid. 90% comes back to you.</source>
        <translation>Biaya pengembalian: 10% dari jumlah yang dibayar. 90% kembali kepada Anda.</translation>
    </message>
</context>
<context>
    <name>RefundQuote</name>
    <message>
        <source>Amount paid</source>
        <translation>Jumlah dibayar</translation>
    </message>
    <message>
        <source>Refund fee</source>
        <translation>Biaya pengembalian</translation>
    </message>
    <message>
        <source>Reschedule fees, not refunded</source>
        <translation>Biaya ubah jadwal, tidak dikembalikan</translation>
    </message>
    <message>
        <source>You get back</source>
        <translation>Anda terima kembali</translation>
    </message>
    <message numerus="yes">
        <source>Within %n working day of your request</source>
        <translation>
            <numerusform>Dalam %n hari kerja sejak pengajuan Anda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Within %n working days of your request</source>
        <translation>
            <numerusform>Dalam %n hari kerja sejak pengajuan Anda</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RefundTermsAndConditions</name>
    <message>
        <source>I have read and agree to the refund terms.</source>
        <translation>Saya telah membaca dan menyetujui ketentuan pengembalian dana.</translation>
    </message>
    <message>
        <source>I agree to the refund terms</source>
        <translation>Saya menyetujui ketentuan pengembalian dana</translation>
    </message>
    <message>
        <source>Refund terms</source>
        <translation>Ketentuan pengembalian dana</translation>
    </message>
    <message>
        <source>Last time no refund method was chosen. Read the terms again, then choose where the money goes.</source>
        <translation>Sebelumnya belum ada metode pengembalian dana yang dipilih. Baca kembali ketentuannya, lalu pilih ke mana dana dikirim.</translation>
    </message>
    <message>
        <source>Please read these terms before you ask for your money back.</source>
        <translation>Harap baca ketentuan ini sebelum Anda mengajukan pengembalian dana.</translation>
    </message>
    <message>
        <source>Which bookings</source>
        <translation>Pemesanan yang berlaku</translation>
    </message>
    <message>
        <source>A paid booking can be refunded while My bookings offers Refund for it, up to 2 hours before departure. Bookings made free by a promo code and bookings already moved to another trip cannot be refunded.</source>
        <translation>Pemesanan yang sudah dibayar dapat dikembalikan dananya selama Pemesanan Saya menawarkan Pengembalian dana untuknya, paling lambat 2 jam sebelum keberangkatan. Pemesanan yang digratiskan dengan kode promo dan pemesanan yang sudah dipindahkan ke perjalanan lain tidak dapat dikembalikan dananya.</translation>
    </message>
    <message>
        <source>How much comes back</source>
        <translation>Berapa yang dikembalikan</translation>
    </message>
    <message>
        <source>You receive 90% of the amount you paid for the booking. The remaining 10% is the refund charge. Reschedule fees paid earlier are not refunded.</source>
        <translation>Anda menerima 90% dari jumlah yang Anda bayar untuk pemesanan. Sisa 10% adalah biaya pengembalian. Biaya ubah jadwal yang dibayar sebelumnya tidak dikembalikan.</translation>
    </message>
    <message>
        <source>Where it goes</source>
        <translation>Ke mana dana dikirim</translation>
    </message>
    <message>
        <source>To a bank account or a GoPay wallet that you name on the next screens. Check the holder&apos;s name and the number: money sent to an account you gave us cannot be called back.</source>
        <translation>Ke rekening bank atau dompet GoPay yang Anda sebutkan di layar berikutnya. Periksa nama pemilik dan nomornya: dana yang dikirim ke rekening yang Anda berikan tidak dapat ditarik kembali.</translation>
    </message>
    <message>
        <source>What happens next</source>
        <translation>Apa yang terjadi selanjutnya</translation>
    </message>
    <message>
        <source>Your booking is cancelled at once and its seats are released; this cannot be undone. The money reaches you within 14 working days.</source>
        <translation>Pemesanan Anda langsung dibatalkan dan kursinya dilepas; ini tidak dapat dibatalkan. Dana sampai kepada Anda dalam 14 hari kerja.</translation>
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
    <name>Reschedule</name>
    <message>
        <source>NEW TRIP</source>
        <translation>PERJALANAN BARU</translation>
    </message>
    <message>
        <source>Choose your new trip</source>
        <translation>Pilih perjalanan baru Anda</translation>
    </message>
    <message>
        <source>Seats, as booked</source>
        <translation>Jumlah kursi, sesuai pemesanan</translation>
    </message>
    <message>
        <source>RESCHEDULE</source>
        <translation>UBAH JADWAL</translation>
    </message>
    <message>
        <source>Check your new trip</source>
        <translation>Periksa perjalanan baru Anda</translation>
    </message>
    <message>
        <source>Your booking moves to this trip, with the same number of seats.</source>
        <translation>Pemesanan Anda dipindahkan ke perjalanan ini, dengan jumlah kursi yang sama.</translation>
    </message>
    <message>
        <source>Your trip has been moved. Continue to pay what is still due for it.</source>
        <translation>Perjalanan Anda sudah dipindahkan. Lanjutkan untuk membayar sisa tagihannya.</translation>
    </message>
    <message>
        <source>How will you pay the rest?</source>
        <translation>Pilih cara bayar sisanya</translation>
    </message>
    <message>
        <source>Pay now</source>
        <translation>Bayar sekarang</translation>
    </message>
    <message>
        <source>Your trip is moved</source>
        <translation>Perjalanan Anda dipindahkan</translation>
    </message>
</context>
<context>
    <name>RescheduleQuote</name>
    <message>
        <source>To pay</source>
        <translation>Harus dibayar</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Tidak ada yang harus dibayar</translation>
    </message>
    <message>
        <source>Paid for your booking</source>
        <translation>Dibayar untuk pemesanan Anda</translation>
    </message>
    <message>
        <source>New fare, %1</source>
        <extracomment>The fare of the new trip for the booking&apos;s seats, such as &quot;New fare, 2 seats&quot;.</extracomment>
        <translation>Tarif baru, %1</translation>
    </message>
    <message>
        <source>Reschedule fee</source>
        <translation>Biaya ubah jadwal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>Still to pay</source>
        <translation>Sisa pembayaran</translation>
    </message>
    <message>
        <source>Comes back to you</source>
        <translation>Kembali kepada Anda</translation>
    </message>
    <message>
        <source>The new fare is lower than what you paid; the difference is not paid back.</source>
        <translation>Tarif baru lebih rendah dari yang Anda bayar; selisihnya tidak dikembalikan.</translation>
    </message>
    <message>
        <source>Fare difference</source>
        <translation>Selisih tarif</translation>
    </message>
    <message>
        <source>Still to pay, fee included</source>
        <translation>Sisa pembayaran, termasuk biaya</translation>
    </message>
</context>
<context>
    <name>RescheduleTermsAndConditions</name>
    <message>
        <source>I have read and agree to the reschedule terms</source>
        <translation>Saya telah membaca dan menyetujui ketentuan ubah jadwal</translation>
    </message>
    <message>
        <source>I agree to the reschedule terms</source>
        <translation>Saya menyetujui ketentuan ubah jadwal</translation>
    </message>
    <message>
        <source>Choose new trip</source>
        <translation>Pilih perjalanan baru</translation>
    </message>
    <message>
        <source>RESCHEDULE</source>
        <translation>UBAH JADWAL</translation>
    </message>
    <message>
        <source>Before you move your trip</source>
        <translation>Sebelum Anda memindahkan perjalanan</translation>
    </message>
    <message>
        <source>Read how a reschedule works, then choose your new trip.</source>
        <translation>Baca cara kerja ubah jadwal, lalu pilih perjalanan baru Anda.</translation>
    </message>
    <message>
        <source>1. Only a paid booking can be rescheduled, and only up to 2 hours before its departure.</source>
        <translation>1. Hanya pemesanan yang sudah dibayar yang dapat diubah jadwalnya, dan paling lambat 2 jam sebelum keberangkatannya.</translation>
    </message>
    <message>
        <source>2. Your booking moves to one new departure with the same number of seats. You choose the new date, departure place, route, time and seats.</source>
        <translation>2. Pemesanan Anda dipindahkan ke satu keberangkatan baru dengan jumlah kursi yang sama. Anda memilih tanggal, tempat keberangkatan, rute, jam, dan kursi yang baru.</translation>
    </message>
    <message>
        <source>3. When the new trip costs no more than you paid and no fee applies, the move is done at once: your old seats are released and the new booking is paid.</source>
        <translation>3. Jika perjalanan baru tidak lebih mahal dari yang Anda bayar dan tidak ada biaya, pemindahan langsung dilakukan: kursi lama Anda dilepas dan pemesanan baru sudah lunas.</translation>
    </message>
    <message>
        <source>4. A move to a cheaper trip gives no money back.</source>
        <translation>4. Pemindahan ke perjalanan yang lebih murah tidak mendapat pengembalian dana.</translation>
    </message>
    <message>
        <source>3. When the new trip costs more than you paid, you pay the difference. A reschedule fee may apply when your current departure is close; the fee is shown before you pay.</source>
        <translation>3. Jika perjalanan baru lebih mahal dari yang Anda bayar, Anda membayar selisihnya. Biaya ubah jadwal dapat dikenakan jika keberangkatan Anda saat ini sudah dekat; biayanya ditampilkan sebelum Anda membayar.</translation>
    </message>
    <message>
        <source>4. Where it can be worked out, the summary shows what you paid, the new fare, the fee and the amount still to pay before you confirm the move; the amount is shown again once the move is made, and you pay it straight away by the method you choose. Until it is paid your old booking stays yours, and the new pending booking in My bookings names the booking it replaces. If it is not paid by its payment deadline, the move lapses and your old booking is given back as it was.</source>
        <translation>4. Jika dapat dihitung, ringkasan menampilkan yang sudah Anda bayar, tarif baru, biaya, dan sisa pembayaran sebelum Anda mengonfirmasi pemindahan; jumlahnya ditampilkan lagi setelah pemindahan dilakukan, dan Anda langsung membayarnya dengan metode yang Anda pilih. Selama belum dibayar, pemesanan lama tetap milik Anda, dan pemesanan baru yang menunggu pembayaran di Pemesanan Saya menyebutkan pemesanan yang digantikannya. Jika tidak dibayar sebelum batas waktu pembayarannya, pemindahan batal dan pemesanan lama Anda dikembalikan seperti semula.</translation>
    </message>
    <message>
        <source>5. A move to a cheaper trip gives no money back.</source>
        <translation>5. Pemindahan ke perjalanan yang lebih murah tidak mendapat pengembalian dana.</translation>
    </message>
</context>
<context>
    <name>Route</name>
    <message>
        <source>YOUR TRIP</source>
        <translation>PERJALANAN ANDA</translation>
    </message>
    <message>
        <source>Where are you going?</source>
        <translation>Mau ke mana?</translation>
    </message>
    <message>
        <source>Passengers</source>
        <translation>Penumpang</translation>
    </message>
    <message>
        <source>Pick the day first: cities, places and routes follow from it.</source>
        <translation>Pilih tanggal dulu: kota, tempat, dan rute menyesuaikan.</translation>
    </message>
    <message>
        <source>Travel date</source>
        <translation>Tanggal perjalanan</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>Pilih tanggal</translation>
    </message>
    <message>
        <source>From city</source>
        <translation>Kota asal</translation>
    </message>
    <message>
        <source>Departure City</source>
        <translation>Kota keberangkatan</translation>
    </message>
    <message>
        <source>Departure place</source>
        <translation>Tempat keberangkatan</translation>
    </message>
    <message>
        <source>Departure Location</source>
        <translation>Lokasi keberangkatan</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Rute</translation>
    </message>
    <message>
        <source>Select Your Route</source>
        <translation>Pilih rute Anda</translation>
    </message>
    <message>
        <source>Find departures</source>
        <translation>Cari keberangkatan</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Kota</translation>
    </message>
    <message>
        <source>Please Select Date first</source>
        <translation>Silakan pilih tanggal terlebih dahulu</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The list of departure places of the chosen city.</extracomment>
        <translation>Lokasi</translation>
    </message>
    <message>
        <source>Please Select city first</source>
        <translation>Silakan pilih kota terlebih dahulu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Please Select location first</source>
        <translation>Silakan pilih lokasi terlebih dahulu</translation>
    </message>
    <message>
        <source>Route not found for this location</source>
        <translation>Rute tidak ditemukan untuk lokasi ini</translation>
    </message>
    <message>
        <source>Qty</source>
        <extracomment>The number of passengers.</extracomment>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Please approach our ticketing staff directly at the Terminal upon your arrival</source>
        <translation>Silakan langsung menghubungi petugas tiket kami di Terminal saat Anda tiba</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>closed</source>
        <translation>tutup</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>A departure with no room for the passengers.</extracomment>
        <translation>Penuh</translation>
    </message>
    <message>
        <source>DEPARTURE</source>
        <translation>KEBERANGKATAN</translation>
    </message>
    <message>
        <source>Choose a departure time</source>
        <translation>Pilih jam keberangkatan</translation>
    </message>
    <message>
        <source>By %1</source>
        <extracomment>The vehicle of the route, as &quot;By 12-seat minibus&quot;.</extracomment>
        <translation>Armada: %1</translation>
    </message>
    <message>
        <source>There are no departures on this route on this day. Go back to pick another day or route.</source>
        <translation>Tidak ada keberangkatan untuk rute ini pada hari ini. Kembali untuk memilih hari atau rute lain.</translation>
    </message>
    <message>
        <source>Choose seats</source>
        <translation>Pilih kursi</translation>
    </message>
    <message>
        <source>8-seat van</source>
        <translation>van 8 kursi</translation>
    </message>
    <message>
        <source>12-seat minibus</source>
        <translation>minibus 12 kursi</translation>
    </message>
    <message>
        <source>40-seat coach</source>
        <translation>bus 40 kursi</translation>
    </message>
    <message>
        <source>%1 a seat</source>
        <extracomment>The fare of one seat on a departure; %1 is the amount.</extracomment>
        <translation>%1/kursi</translation>
    </message>
    <message>
        <source>1 seat left</source>
        <extracomment>%1 is the number of seats still free, more than one.</extracomment>
        <translation>Sisa 1 kursi</translation>
    </message>
    <message>
        <source>%1 seats left</source>
        <translation>Sisa %1 kursi</translation>
    </message>
    <message>
        <source>Showing the first %1 departures</source>
        <translation>Menampilkan %1 keberangkatan pertama</translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>Choose your seat</source>
        <translation>Pilih kursi Anda</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Kosong</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Terisi</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Pilihan Anda</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Sopir</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Kursi %1</translation>
    </message>
    <message>
        <source>Whole vehicle</source>
        <translation>Semua kursi</translation>
    </message>
    <message>
        <source>Seats 21–40 ›</source>
        <translation>Kursi 21–40 ›</translation>
    </message>
    <message>
        <source>‹ Seats 1–20</source>
        <translation>‹ Kursi 1–20</translation>
    </message>
    <message>
        <source>Show seats 21 to 40</source>
        <translation>Tampilkan kursi 21 sampai 40</translation>
    </message>
    <message>
        <source>Show seats 1 to 20</source>
        <translation>Tampilkan kursi 1 sampai 20</translation>
    </message>
    <message>
        <source>Next passenger</source>
        <translation>Penumpang berikutnya</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>The First Passenger</source>
        <translation>Penumpang pertama</translation>
    </message>
    <message>
        <source>2nd Passenger</source>
        <translation>Penumpang kedua</translation>
    </message>
</context>
<context>
    <name>SelectBank</name>
    <message>
        <source>Your bank</source>
        <translation>Bank Anda</translation>
    </message>
    <message>
        <source>Choose the bank of the account that receives the refund.</source>
        <translation>Pilih bank dari rekening yang menerima pengembalian dana.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Pilih</translation>
    </message>
</context>
<context>
    <name>SelectReason</name>
    <message>
        <source>Reason for the refund</source>
        <translation>Alasan pengembalian dana</translation>
    </message>
    <message>
        <source>Choose the one that fits best.</source>
        <translation>Pilih yang paling sesuai.</translation>
    </message>
</context>
<context>
    <name>SendSMS</name>
    <message>
        <source>- Your Phone Number -</source>
        <translation>- Nomor ponsel Anda -</translation>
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
    <name>StatusChip</name>
    <message>
        <source>Refunded</source>
        <translation>Dana dikembalikan</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Belum dibayar</translation>
    </message>
</context>
<context>
    <name>TermsAndConditions</name>
    <message>
        <source>I have read and agree to these terms</source>
        <translation>Saya telah membaca dan menyetujui ketentuan ini</translation>
    </message>
    <message>
        <source>I agree to the terms</source>
        <translation>Saya menyetujui ketentuan</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>Pesan sekarang</translation>
    </message>
    <message>
        <source>TERMS</source>
        <translation>KETENTUAN</translation>
    </message>
    <message>
        <source>Terms for paying later</source>
        <translation>Ketentuan bayar nanti</translation>
    </message>
    <message>
        <source>Terms for paying now</source>
        <translation>Ketentuan bayar sekarang</translation>
    </message>
    <message>
        <source>1. Your seats are held for you once the booking is made, until the payment deadline shown in My bookings. A booking that is not paid by then is cancelled and its seats are released to other customers.</source>
        <translation>1. Kursi Anda kami tahan sejak pemesanan dibuat sampai batas waktu pembayaran yang tertera di Pemesanan Saya. Pemesanan yang belum dibayar saat itu dibatalkan dan kursinya dilepas untuk pelanggan lain.</translation>
    </message>
    <message>
        <source>2. Pay by the method and to the account shown in your booking. The booking is confirmed only when the payment has reached us; keep your receipt until you have travelled.</source>
        <translation>2. Bayar dengan metode dan ke rekening yang tertera di pemesanan Anda. Pemesanan baru terkonfirmasi setelah pembayaran kami terima; simpan bukti pembayaran sampai perjalanan Anda selesai.</translation>
    </message>
    <message>
        <source>3. Be at the departure place at least 30 minutes before the departure time with the phone number you booked with. The shuttle leaves on time and cannot wait for late passengers.</source>
        <translation>3. Hadirlah di tempat keberangkatan paling lambat 30 menit sebelum jam keberangkatan dengan nomor ponsel yang Anda pakai untuk memesan. Shuttle berangkat tepat waktu dan tidak dapat menunggu penumpang yang terlambat.</translation>
    </message>
    <message>
        <source>4. A paid booking can be rescheduled or refunded from My bookings where its trip allows it; fees and the amounts refunded are shown before you confirm.</source>
        <translation>4. Pemesanan yang sudah dibayar dapat dijadwalkan ulang atau dikembalikan dananya dari Pemesanan Saya bila perjalanannya memungkinkan; biaya dan jumlah pengembalian ditampilkan sebelum Anda mengonfirmasi.</translation>
    </message>
    <message>
        <source>5. Each passenger may bring one bag of up to 20 kg and one small item of hand luggage. Dangerous goods and pets are not carried.</source>
        <translation>5. Setiap penumpang boleh membawa satu tas hingga 20 kg dan satu barang bawaan kecil. Barang berbahaya dan hewan peliharaan tidak diangkut.</translation>
    </message>
    <message>
        <source>6. A promo code applies only to the booking it was entered for and cannot be exchanged for cash.</source>
        <translation>6. Kode promo hanya berlaku untuk pemesanan tempat kode itu dimasukkan dan tidak dapat ditukar dengan uang tunai.</translation>
    </message>
    <message>
        <source>1. Your booking is made when you tap Book now. You pay straight away by the method you chose; for an ATM transfer you receive a virtual account number to pay to, for other methods the payment page opens in your browser.</source>
        <translation>1. Pemesanan Anda dibuat saat Anda mengetuk Pesan sekarang. Anda langsung membayar dengan metode yang Anda pilih; untuk transfer ATM Anda menerima nomor virtual account tujuan pembayaran, untuk metode lain halaman pembayaran terbuka di browser Anda.</translation>
    </message>
    <message>
        <source>2. Seats are held while the payment is made. A booking whose payment does not arrive in time is cancelled and its seats are released.</source>
        <translation>2. Kursi ditahan selama pembayaran berlangsung. Pemesanan yang pembayarannya tidak diterima tepat waktu dibatalkan dan kursinya dilepas.</translation>
    </message>
    <message>
        <source>3. The amount charged is the total shown on the booking, after any promo discount. Payment providers may charge fees of their own.</source>
        <translation>3. Jumlah yang ditagih adalah total yang tertera di pemesanan, setelah diskon promo. Penyedia pembayaran dapat mengenakan biaya sendiri.</translation>
    </message>
    <message>
        <source>4. Be at the departure place at least 30 minutes before the departure time with the phone number you booked with. The shuttle leaves on time and cannot wait for late passengers.</source>
        <translation>4. Hadirlah di tempat keberangkatan paling lambat 30 menit sebelum jam keberangkatan dengan nomor ponsel yang Anda pakai untuk memesan. Shuttle berangkat tepat waktu dan tidak dapat menunggu penumpang yang terlambat.</translation>
    </message>
    <message>
        <source>5. A paid booking can be rescheduled or refunded from My bookings where its trip allows it; fees and the amounts refunded are shown before you confirm.</source>
        <translation>5. Pemesanan yang sudah dibayar dapat dijadwalkan ulang atau dikembalikan dananya dari Pemesanan Saya bila perjalanannya memungkinkan; biaya dan jumlah pengembalian ditampilkan sebelum Anda mengonfirmasi.</translation>
    </message>
    <message>
        <source>6. Each passenger may bring one bag of up to 20 kg and one small item of hand luggage. Dangerous goods and pets are not carried.</source>
        <translation>6. Setiap penumpang boleh membawa satu tas hingga 20 kg dan satu barang bawaan kecil. Barang berbahaya dan hewan peliharaan tidak diangkut.</translation>
    </message>
</context>
<context>
    <name>TermsPage</name>
    <message>
        <source>Next</source>
        <translation>Lanjut</translation>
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
        <translation>Kode berhasil dikirim</translation>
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
    <name>movieclips::application::MyOrder</name>
    <message>
        <source>Showing the first %1 bookings</source>
        <translation>Menampilkan %1 pemesanan pertama</translation>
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
    <name>movieclips::application::Reschedule</name>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n kursi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seat</source>
        <translation>
            <numerusform>%n kursi</numerusform>
        </translation>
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
    <name>movieclips::application::reschedule::ReOrderSuccess</name>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
</context>
<context>
    <name>utils::Countdown</name>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n hari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n hari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n menit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n menit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left to pay, such as &quot;2 hours 20 minutes left&quot;.</extracomment>
        <translation>Sisa %1</translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>Minutes and seconds left to pay, such as &quot;12:05 left&quot;.</extracomment>
        <translation>Sisa %1:%2</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Kedaluwarsa</translation>
    </message>
</context>
<context>
    <name>utils::TicketCode</name>
    <message>
        <source>This ticket could not be checked</source>
        <translation>Tiket ini tidak dapat diperiksa</translation>
    </message>
</context>
<context>
    <name>utils::TripCalendar</name>
    <message>
        <source>Shuttle %1 - %2</source>
        <extracomment>The calendar event&apos;s title; %1 is where the trip leaves from, %2 where it goes.</extracomment>
        <translation>Shuttle %1 - %2</translation>
    </message>
    <message>
        <source>Booking number: %1</source>
        <translation>Nomor pemesanan: %1</translation>
    </message>
    <message>
        <source>Seats: %1</source>
        <translation>Kursi: %1</translation>
    </message>
    <message>
        <source>Departure: %1</source>
        <translation>Keberangkatan: %1</translation>
    </message>
</context>
</TS>
