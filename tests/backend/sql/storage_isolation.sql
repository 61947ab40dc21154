-- Photo files: each user reaches only the folder named after their id in the "photos" bucket.
begin;

select t.sign_up('a');
select t.sign_up('b');

select t.expect_equal((public, allowed_mime_types)::text, '(f,{image/jpeg})', 'a private bucket for JPEG files')
from storage.buckets where id = 'photos';

-- A stores, reads, replaces and removes files in A's folder.
select t.act_as('a');
insert into storage.objects (bucket_id, name, owner) values ('photos', t.id('a') || '/one.jpg', t.id('a'));
insert into storage.objects (bucket_id, name, owner) values ('photos', t.id('a') || '/t_one.jpg', t.id('a'));
select t.expect_equal(t.count('select * from storage.objects'), 2::bigint, 'A sees both files');
select t.expect_equal(t.affected(format($$update storage.objects set metadata = '{"size": 1}' where name = %L$$,
                                        t.id('a') || '/one.jpg')), 1::bigint, 'A replaces a file');
select t.expect_equal(t.affected(format('delete from storage.objects where name = %L', t.id('a') || '/t_one.jpg')),
                      1::bigint, 'A removes a file');

-- Nobody stores outside their folder or in another bucket.
select t.expect_error(format($$insert into storage.objects (bucket_id, name) values ('photos', %L)$$, 'one.jpg'),
                      'row-level security');
select t.expect_error(format($$insert into storage.objects (bucket_id, name) values ('photos', %L)$$,
                             'x/' || t.id('a') || '/one.jpg'), 'row-level security');
select t.expect_error(format($$insert into storage.objects (bucket_id, name) values ('other', %L)$$,
                             t.id('a') || '/one.jpg'), 'row-level security');

-- B neither reads, replaces, moves, removes nor adds files in A's folder.
select t.act_as('b');
select t.expect_equal(t.count('select * from storage.objects'), 0::bigint, 'B sees none of A''s files');
select t.expect_equal(t.affected($$update storage.objects set metadata = '{}'$$), 0::bigint, 'B replaces nothing');
select t.expect_equal(t.affected('delete from storage.objects'), 0::bigint, 'B removes nothing');
select t.expect_error(format($$insert into storage.objects (bucket_id, name) values ('photos', %L)$$,
                             t.id('a') || '/two.jpg'), 'row-level security');
insert into storage.objects (bucket_id, name, owner) values ('photos', t.id('b') || '/b.jpg', t.id('b'));
select t.expect_error(format('update storage.objects set name = %L', t.id('a') || '/b.jpg'), 'row-level security');

select t.act_as_anon();
select t.expect_equal(t.count('select * from storage.objects'), 0::bigint, 'anonymous callers see no file');

select t.act_as_owner();
select t.expect_equal(t.count(format('select * from storage.objects where name like %L', t.id('a') || '/%')),
                      1::bigint, 'A keeps one file');

rollback;
