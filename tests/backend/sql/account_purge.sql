-- The hourly job erases accounts 72 hours after their deletion request and asks the storage API
-- to remove their photo files, a step whose failure never undoes the erasure; an account inside
-- its 72 hours keeps everything.
begin;

select t.sign_up('gone');
select t.sign_up('waiting');
select t.sign_up('staying');
insert into public.events (user_id, id, title, start_at, end_at)
select t.id(name), 'e1', 'planned', '2025-03-07 10:00', '2025-03-07 11:00'
from unnest(array['gone', 'waiting', 'staying']) name;
insert into storage.objects (bucket_id, name, owner)
values ('photos', t.id('gone') || '/a b%.jpg', t.id('gone')),
       ('photos', t.id('gone') || '/t_a.jpg', t.id('gone')),
       ('photos', t.id('waiting') || '/w.jpg', t.id('waiting')),
       ('photos', t.id('staying') || '/s.jpg', t.id('staying'));
update public.profiles set deletion_requested_at = now() - interval '72 hours 1 minute' where id = t.id('gone');
update public.profiles set deletion_requested_at = now() - interval '71 hours 59 minutes' where id = t.id('waiting');

-- Nobody but the database's owner runs the job.
select t.act_as_service();
select t.expect_error('select private.run_account_purge()', 'permission denied');
select t.act_as_owner();

-- Without the Vault's secrets the account is erased all the same: only the file step fails, and
-- says so, and the next run asks for the files.
select t.expect_equal(private.run_account_purge(),
  '{"erased": 1, "files": null, "file_error": "the vault holds no secret named project_url"}'::jsonb,
  'erased without the secrets');
select t.expect(not exists (select from auth.users where id = t.id('gone')), 'the account is gone without them');
select t.expect(not exists (select from net.http_request_queue), 'no file is asked for yet');

select vault.create_secret('https://project.example/', 'project_url');
select vault.create_secret('service-key', 'service_role_key');
select t.expect_equal(private.run_account_purge(), '{"erased": 0, "files": 2}'::jsonb,
  'the next run asks for the two files of the account erased before');

select t.expect(not exists (select from auth.users where id = t.id('gone')), 'the account is gone');
select t.expect(not exists (select from public.profiles where id = t.id('gone')), 'its profile is gone');
select t.expect(not exists (select from public.events where user_id = t.id('gone')), 'its rows are gone');
select t.expect_equal(
  (select array_agg(url order by url) from net.http_request_queue),
  array['https://project.example/storage/v1/object/photos/' || t.id('gone') || '/a%20b%25.jpg',
        'https://project.example/storage/v1/object/photos/' || t.id('gone') || '/t_a.jpg'],
  'its files are removed through the storage API, by their encoded paths');
select t.expect(bool_and(method = 'DELETE' and headers = '{"apikey": "service-key",
  "Authorization": "Bearer service-key"}'::jsonb), 'as the service')
from net.http_request_queue;

select t.expect(exists (select from public.events where user_id = t.id('waiting')), 'inside 72 hours: rows stay');
select t.expect(exists (select from public.events where user_id = t.id('staying')), 'no request: rows stay');
select t.expect_equal((select count(*) from storage.objects where name not like t.id('gone') || '/%'), 2::bigint,
  'the other files stay');

-- A file the storage API did not remove is asked for again at the next run.
select t.expect_equal(private.run_account_purge(), '{"erased": 0, "files": 2}'::jsonb, 'asked again');

rollback;
